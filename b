{
  "time": 1.7833,
  "frame": 107,
  "hero": {
    "position": [
      4.7,
      0.0,
      5.0
    ],
    "activeTool": "Axe",
    "freeRoaming": false,
    "tools": {
      "Hand": [
        2.0,
        3.0,
        4.0,
        5.5,
        7.0,
        9.0,
        11.0,
        13.0,
        15.0,
        18.0
      ],
      "Axe": [
        4.0,
        6.0,
        8.0,
        12.0,
        16.0,
        21.0,
        27.0,
        33.0,
        40.0,
        48.0
      ],
      "Scythe": [
        3.5,
        6.0,
        8.0,
        11.0,
        15.0,
        19.0,
        24.0,
        29.0,
        35.0,
        42.0
      ],
      "Spade": [
        3.0,
        4.5,
        6.5,
        9.0,
        12.0,
        15.0,
        19.0,
        23.0,
        28.0,
        33.0
      ],
      "Chainsaw": [
        3.0,
        5.0,
        8.0,
        12.0,
        17.0,
        22.0,
        28.0,
        34.0,
        41.0,
        49.0
      ],
      "Pickaxe": [
        3.0,
        5.0,
        7.5,
        11.0,
        15.0,
        20.0,
        26.0,
        32.0,
        38.0,
        45.0
      ],
      "Saw": [
        2.5,
        4.5,
        7.0,
        10.0,
        14.0,
        18.0,
        23.0,
        28.0,
        33.0,
        39.0
      ]
    },
    "screen": {
      "feet": [
        640.0,
        360.0
      ],
      "head": [
        640.0,
        437.1249
      ]
    }
  },
  "inventory": [],
  "toolLevel": 0,
  "junk": [
    {
      "path": "Junk/Grass 1",
      "guid": "75baadbc-a092-4ca9-85bd-7b00f10c8d29",
      "hp": 0.0,
      "maxHp": 6.0,
      "active": false,
      "position": [
        3.5,
        0.0,
        0.0
      ],
      "tools": [
        "Scythe",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk/Grass 2",
      "guid": "0395b52f-0697-4720-a49e-a7d5e3763550",
      "hp": 0.0,
      "maxHp": 6.0,
      "active": false,
      "position": [
        4.5,
        0.0,
        2.5
      ],
      "tools": [
        "Scythe",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk/Grass 3",
      "guid": "95395124-4847-41a8-abee-821626cbac6a",
      "hp": 0.0,
      "maxHp": 6.0,
      "active": false,
      "position": [
        -3.5,
        0.0,
        1.5
      ],
      "tools": [
        "Scythe",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk/Grass 4",
      "guid": "d7712ea5-d49e-476b-a101-2ad1a965b0e2",
      "hp": 0.0,
      "maxHp": 6.0,
      "active": false,
      "position": [
        -5.0,
        0.0,
        4.0
      ],
      "tools": [
        "Scythe",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk/Grass 5",
      "guid": "947eb591-8f76-4b00-97ba-596b7bc6da6f",
      "hp": 0.0,
      "maxHp": 6.0,
      "active": false,
      "position": [
        2.0,
        0.0,
        5.5
      ],
      "tools": [
        "Scythe",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk/Garbage 1",
      "guid": "8d73870f-03d9-4cf2-b3c4-6958cad4d562",
      "hp": 0.0,
      "maxHp": 8.0,
      "active": false,
      "position": [
        -3.0,
        0.0,
        -2.5
      ],
      "tools": [
        "Spade",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 4
      }
    },
    {
      "path": "Junk/Garbage 2",
      "guid": "134a672e-fb3d-44c4-9a8d-a7393e3995ca",
      "hp": 0.0,
      "maxHp": 8.0,
      "active": false,
      "position": [
        5.5,
        0.0,
        -1.5
      ],
      "tools": [
        "Spade",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 4
      }
    },
    {
      "path": "Junk/Garbage 3",
      "guid": "eb258d4a-9986-479f-ad54-73c18366405b",
      "hp": 0.0,
      "maxHp": 8.0,
      "active": false,
      "position": [
        -6.0,
        0.0,
        1.0
      ],
      "tools": [
        "Spade",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 4
      }
    },
    {
      "path": "Junk/Garbage 4",
      "guid": "88e22b47-fc79-4852-911e-90924c34e4a3",
      "hp": 0.0,
      "maxHp": 8.0,
      "active": false,
      "position": [
        1.0,
        0.0,
        7.0
      ],
      "tools": [
        "Spade",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 4
      }
    },
    {
      "path": "Junk/Grass 6",
      "guid": "8b76c18e-cc22-4748-9dd9-01830c79e1f7",
      "hp": 0.0,
      "maxHp": 6.0,
      "active": false,
      "position": [
        -6.0,
        0.0,
        7.0
      ],
      "tools": [
        "Scythe",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk/Garbage 5",
      "guid": "59fe17da-099e-4771-b451-723c091edd7a",
      "hp": 0.0,
      "maxHp": 8.0,
      "active": false,
      "position": [
        4.5,
        0.0,
        7.0
      ],
      "tools": [
        "Spade",
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 4
      }
    },
    {
      "path": "Junk/Crate 1",
      "guid": "01f0486a-23d0-42f7-84d4-66727f3ef3e7",
      "hp": 0.0,
      "maxHp": 12.0,
      "active": false,
      "position": [
        -2.0,
        0.0,
        5.5
      ],
      "tools": [
        "Axe"
      ],
      "reward": {
        "type": 0,
        "count": 6
      }
    },
    {
      "path": "Junk/Crate 2",
      "guid": "9faff933-3131-4161-8455-9d3b364752aa",
      "hp": 4.0,
      "maxHp": 12.0,
      "active": true,
      "position": [
        6.0,
        0.0,
        5.0
      ],
      "tools": [
        "Axe"
      ],
      "reward": {
        "type": 0,
        "count": 6
      }
    },
    {
      "path": "Junk/Crate 3",
      "guid": "ab70e772-b6e3-41c3-b1fe-fe298dc9c239",
      "hp": 0.0,
      "maxHp": 12.0,
      "active": false,
      "position": [
        -6.5,
        0.0,
        -4.5
      ],
      "tools": [
        "Axe"
      ],
      "reward": {
        "type": 0,
        "count": 6
      }
    },
    {
      "path": "Junk/Crate 4",
      "guid": "f141ae6c-dd0c-4f99-9915-29efc1663fee",
      "hp": 0.0,
      "maxHp": 12.0,
      "active": false,
      "position": [
        4.0,
        0.0,
        -4.0
      ],
      "tools": [
        "Axe"
      ],
      "reward": {
        "type": 0,
        "count": 6
      }
    },
    {
      "path": "Junk 2/Litter 1",
      "guid": "fe20bad3-1969-498e-9902-dcf8e1fe31c1",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        9.6,
        0.0,
        13.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 2",
      "guid": "21b731fb-093a-4453-a2ae-edcf27e6390f",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -14.1,
        0.0,
        13.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 1",
      "guid": "680eca72-6489-4205-af9a-e4e52dee6c05",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        14.5,
        0.0,
        13.7
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Rock 1",
      "guid": "394c1121-96ba-4d00-93f7-8b19c0b1bc43",
      "hp": 100.0,
      "maxHp": 100.0,
      "active": true,
      "position": [
        16.8,
        0.0,
        13.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 10
      }
    },
    {
      "path": "Junk 2/Stone 1",
      "guid": "289851a1-4318-4904-8811-4f345524eadd",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        11.6,
        0.0,
        13.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 3",
      "guid": "19b98526-3125-44ad-9413-ce8bd2281b2a",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        7.0,
        0.0,
        13.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 2",
      "guid": "2f6d66b0-2291-4f6e-83e3-16798e9d6e67",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -11.8,
        0.0,
        14.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 1",
      "guid": "91d1b950-dc15-43f7-a102-ba487bfe7ecc",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -2.7,
        0.0,
        14.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 4",
      "guid": "62495189-58ec-4efa-9fa7-c42fece2f9aa",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -18.0,
        0.0,
        14.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Tree 1",
      "guid": "8f3a9e5d-0345-4bf1-ac01-3a64da3e1e41",
      "hp": 100.0,
      "maxHp": 100.0,
      "active": true,
      "position": [
        3.8,
        0.0,
        14.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 10
      }
    },
    {
      "path": "Junk 2/Branch 3",
      "guid": "be0b1b9d-d90e-413e-aebb-657c7e964417",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        5.4,
        0.0,
        14.6
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Tree 2",
      "guid": "e8f112df-67de-41bb-b8e0-4f34fd2cdbe3",
      "hp": 100.0,
      "maxHp": 100.0,
      "active": true,
      "position": [
        1.8,
        0.0,
        14.7
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 10
      }
    },
    {
      "path": "Junk 2/Board 2",
      "guid": "76bb3620-09df-4b4e-b42a-fd39d33beb9b",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -5.9,
        0.0,
        14.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 5",
      "guid": "cebb9091-4a92-4266-9864-a3f81d1b1b04",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        12.7,
        0.0,
        14.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 6",
      "guid": "ad420af4-ede3-4140-9430-fdc363791742",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -4.2,
        0.0,
        15.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 7",
      "guid": "1bc60cc2-d9d8-480b-8c94-20c1486873b8",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -1.3,
        0.0,
        15.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 3",
      "guid": "10637966-9a35-4f99-9167-7645b58deb89",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        11.4,
        0.0,
        15.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 4",
      "guid": "2427bdc3-5f21-449b-80ab-67dd52d2ede0",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        9.3,
        0.0,
        15.7
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 8",
      "guid": "88983635-20df-4803-84f7-0ac640cecbe4",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        18.1,
        0.0,
        15.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 5",
      "guid": "38f75498-4748-4390-ab2b-61359b88ac40",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        7.2,
        0.0,
        16.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 6",
      "guid": "7ba46fb2-9db9-48b0-afc9-56fe2838bae5",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -11.5,
        0.0,
        16.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 2",
      "guid": "7918dbd9-2142-402b-859a-236339aa3705",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -13.4,
        0.0,
        16.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 9",
      "guid": "85be943a-bebf-42a3-bde4-784cbf151815",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        13.2,
        0.0,
        16.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 7",
      "guid": "cfd801ef-9a72-4625-a604-f56a70c254e0",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        1.2,
        0.0,
        16.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 10",
      "guid": "92611d19-a072-4dc4-ae14-9ab2a2b762f1",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        16.7,
        0.0,
        16.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 4",
      "guid": "18564c44-9b41-4c5d-95fe-dfd0bb159b9d",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -15.7,
        0.0,
        16.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 8",
      "guid": "c532f43f-dc9e-43fe-a25e-6c85c5fda647",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -17.9,
        0.0,
        16.9
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 3",
      "guid": "5706ef59-e1c6-447b-8f62-435873bd181b",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        14.7,
        0.0,
        17.0
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 5",
      "guid": "9df2b04c-3610-4b86-8cdd-626935ad0750",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -1.7,
        0.0,
        17.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 6",
      "guid": "e0cb2e37-aa61-4d8b-ac98-5c69f9114929",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -8.2,
        0.0,
        17.4
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 9",
      "guid": "14283631-b010-477a-8319-fa41365b7daf",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -12.7,
        0.0,
        17.5
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 10",
      "guid": "8f870009-f94a-41c7-90bd-7bdd7f87118e",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -10.7,
        0.0,
        17.7
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 11",
      "guid": "92a43c1d-bc18-4573-9d92-2e88418bfcc1",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        11.0,
        0.0,
        17.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 7",
      "guid": "69e6aa6a-ca6f-4d83-ad6f-e65642ad97a2",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        18.1,
        0.0,
        17.8
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 12",
      "guid": "512bf853-37f6-40dc-9724-c44fd6be9113",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        7.5,
        0.0,
        17.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 13",
      "guid": "6559e439-8688-45c4-b447-fc3e8c900518",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        9.2,
        0.0,
        18.0
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 11",
      "guid": "1c4537f9-bd95-43ee-b30f-82d53ba71972",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        12.8,
        0.0,
        18.2
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 8",
      "guid": "5d0cfd0c-23dc-452f-84b8-07651dc6bf50",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        15.7,
        0.0,
        18.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 4",
      "guid": "83e4c29d-99dc-47f2-b1bb-c535e7d666af",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        0.9,
        0.0,
        18.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 5",
      "guid": "cf3d99d0-3244-4c7e-ba85-e36543be8c67",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -14.4,
        0.0,
        18.5
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 6",
      "guid": "aeb2c5c7-b925-4fea-b097-97aa09da5d4b",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -0.7,
        0.0,
        18.6
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 14",
      "guid": "208cb6bc-22f1-4e4c-b2f3-00fbe1208206",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        2.5,
        0.0,
        18.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 7",
      "guid": "a218ce20-5a30-4567-bdd9-5db311ccde95",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -18.2,
        0.0,
        18.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 9",
      "guid": "fc8632e6-cb5f-4fd3-ad3b-603eca130cdf",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -16.1,
        0.0,
        19.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 8",
      "guid": "9badcae8-68b4-4b17-80e2-e1488c8363c7",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -7.5,
        0.0,
        19.0
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 15",
      "guid": "ca88fc20-ada0-4417-9c74-465922f18bee",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -3.0,
        0.0,
        19.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 16",
      "guid": "298c4cae-c2e8-4ed1-822e-0bc01e49a82f",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -10.8,
        0.0,
        19.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 17",
      "guid": "5a5adc5b-152f-4a62-a7bf-4a3b00dfdb1d",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -12.7,
        0.0,
        19.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 18",
      "guid": "24866ee6-48b9-449b-9ad8-87881e64a5a6",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -9.1,
        0.0,
        19.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 19",
      "guid": "e2445a38-ab80-427f-ae21-94a9bdd21f68",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        13.6,
        0.0,
        19.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 9",
      "guid": "7c136c98-4834-4d47-bfe8-5dd3058dbda6",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        4.2,
        0.0,
        19.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 12",
      "guid": "eb8ab433-5951-457d-b273-e3bd511ed742",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        8.7,
        0.0,
        20.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 10",
      "guid": "afe67d5b-f6ba-4fcd-a540-a4a01ca2a021",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        17.9,
        0.0,
        20.0
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 20",
      "guid": "6e4d274b-cadf-4c46-b81e-ca20971eb884",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -6.3,
        0.0,
        20.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 21",
      "guid": "f92a545e-1c6f-4cb1-9762-ef0cc4ebabff",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        15.9,
        0.0,
        20.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 22",
      "guid": "f40a28bd-6f13-4824-a2cc-8c01ff1ad0c1",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        6.2,
        0.0,
        20.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 10",
      "guid": "7ac8ae30-499b-4cf7-84b4-1dafad39af1a",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -14.4,
        0.0,
        20.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 13",
      "guid": "798f8632-f260-41fb-8e3d-8b1afb8ca01c",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -7.8,
        0.0,
        20.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 23",
      "guid": "ddf6052c-eeac-4a0b-9396-d88f15e8ec89",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -5.0,
        0.0,
        21.0
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 24",
      "guid": "d72f1e17-d9e9-4461-96a5-47670646e697",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        14.1,
        0.0,
        21.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 11",
      "guid": "3a26b2b6-9c90-4cbd-a5f0-cacf961e1afd",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        2.2,
        0.0,
        21.3
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 25",
      "guid": "38e8c380-7878-438a-85b3-468765424eb3",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -1.7,
        0.0,
        21.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 26",
      "guid": "3fd29b56-0021-4ba6-b81a-5ad53b25d658",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -11.9,
        0.0,
        21.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 12",
      "guid": "9da4a0c4-29d9-464a-87f3-7d08f184620f",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        11.8,
        0.0,
        21.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 27",
      "guid": "b330bf7d-1df9-4845-91d1-e65bef575915",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -6.7,
        0.0,
        21.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 11",
      "guid": "da47e0d0-9557-4e3d-b9a5-136790b40d5e",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        5.9,
        0.0,
        22.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 12",
      "guid": "b3677f3e-5a25-44ab-b1f6-a1cc91ddde24",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        15.6,
        0.0,
        22.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 14",
      "guid": "2e7301d7-6611-49f9-b562-4efd785bb7af",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -3.3,
        0.0,
        22.3
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 28",
      "guid": "d5d9d69c-25fd-4311-9c0f-55f5f1901dc9",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        8.1,
        0.0,
        22.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 29",
      "guid": "129fc184-47e1-454d-9c37-82e704721c58",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        4.4,
        0.0,
        22.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 30",
      "guid": "206570f4-163f-488a-934e-68b135563fff",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        13.1,
        0.0,
        22.5
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 31",
      "guid": "5587fc05-a3b0-4583-beb2-1a5a54952072",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -16.8,
        0.0,
        22.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 15",
      "guid": "841a2a73-d5f9-4efe-ab99-99d7e740a1b6",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -14.4,
        0.0,
        22.7
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 32",
      "guid": "e1be9535-dcbc-47cc-822a-29bcbcea72e7",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        1.2,
        0.0,
        22.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 13",
      "guid": "57020a2d-ac3e-4d0e-9417-e3e2bca58fd1",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        10.6,
        0.0,
        22.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 33",
      "guid": "87949322-b9f0-4950-891c-84a5d6787436",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -1.5,
        0.0,
        22.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 34",
      "guid": "bea817ac-0082-40e3-89d9-17619921e29a",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -9.6,
        0.0,
        22.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 14",
      "guid": "780e082d-ca69-498e-8e63-b56a7cafaf76",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -7.3,
        0.0,
        23.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 15",
      "guid": "e458de0a-d08d-4a3d-a881-76a1987cce44",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        14.5,
        0.0,
        23.3
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 16",
      "guid": "40b803b2-2d16-4470-aa00-69f440f56f27",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -0.3,
        0.0,
        23.6
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 35",
      "guid": "795c5aa7-56c6-462b-acfd-a58f4c1b473b",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        18.0,
        0.0,
        23.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 36",
      "guid": "ecc43173-b22d-4de5-b132-e2beac88204b",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -8.5,
        0.0,
        23.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 13",
      "guid": "dd2b062b-6447-486c-b831-dd481571dc7b",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -11.9,
        0.0,
        24.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 14",
      "guid": "d83bf0b2-a076-458c-b781-5e5904633f2c",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        9.4,
        0.0,
        24.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 15",
      "guid": "9a9ffbab-0bfa-435c-843b-4eec9bbc4a45",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -15.5,
        0.0,
        24.3
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 16",
      "guid": "407b2f77-0fb8-4195-9632-5213a671afb1",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        2.5,
        0.0,
        24.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 16",
      "guid": "1c70de86-3b0b-4bad-ad81-e38ae02ffc05",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        -2.4,
        0.0,
        24.6
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 37",
      "guid": "9e71f680-2988-4db5-9bdc-b4ddf8d1d64c",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -13.4,
        0.0,
        24.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Rock 2",
      "guid": "7bc40b28-205a-4207-85f6-6a5f422c149f",
      "hp": 100.0,
      "maxHp": 100.0,
      "active": true,
      "position": [
        -17.5,
        0.0,
        24.7
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 10
      }
    },
    {
      "path": "Junk 2/Litter 38",
      "guid": "6467e4ea-9fe4-45d5-adec-4f8fe5f63a8a",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -10.1,
        0.0,
        24.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 17",
      "guid": "9a9e3835-dfc0-4bee-829b-a127070ab350",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        14.5,
        0.0,
        24.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 17",
      "guid": "522ddade-e399-4cde-917e-cd2624997c5e",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        17.2,
        0.0,
        24.8
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 18",
      "guid": "b3ed8637-d027-4644-a410-cd03fae15522",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        12.2,
        0.0,
        24.8
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 19",
      "guid": "d88124da-df7d-4a7b-874c-2722182884cf",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        7.9,
        0.0,
        25.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 18",
      "guid": "74c14213-f9b7-4096-bedb-2e00cfbd8c0a",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -0.3,
        0.0,
        25.1
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Board 20",
      "guid": "6122ff73-d633-44dc-ba0b-78f4164629b9",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        15.8,
        0.0,
        25.5
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 39",
      "guid": "6c0d4bf1-537c-4e2a-b1ec-ae7dc85a6415",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -16.2,
        0.0,
        25.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 21",
      "guid": "448c3e32-3436-40c9-9b09-01176fc36437",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        1.0,
        0.0,
        25.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 40",
      "guid": "c8f6e6b3-9d72-4595-ab28-b667d1e6be30",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -8.5,
        0.0,
        25.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Board 22",
      "guid": "f70dd7a2-9a89-48e9-aa37-153baa8445ae",
      "hp": 36.0,
      "maxHp": 36.0,
      "active": true,
      "position": [
        10.0,
        0.0,
        25.8
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 17",
      "guid": "fec3a36e-9044-4186-af29-91abc0eaab86",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -14.4,
        0.0,
        26.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 41",
      "guid": "e9340137-4084-4729-9a48-8cbb888b9a6e",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        13.4,
        0.0,
        26.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 42",
      "guid": "2e83670a-647f-4695-9fef-8ab9126d137e",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -11.4,
        0.0,
        26.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 18",
      "guid": "4d81bdcc-b94f-4b96-8f75-dc7e62340476",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -6.8,
        0.0,
        26.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 43",
      "guid": "fe5aadcb-e43d-48a3-a87e-c60f5e7dab62",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        17.9,
        0.0,
        26.5
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 19",
      "guid": "1a108910-a2c1-4f61-9a12-744421777262",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -1.5,
        0.0,
        26.5
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 44",
      "guid": "eb0c3b07-54d9-481d-b4f7-7519f1291f3e",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        11.6,
        0.0,
        26.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 20",
      "guid": "2ff575ad-2e7c-459c-94bb-248dc21fca5a",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        -13.0,
        0.0,
        26.7
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Stone 21",
      "guid": "fcde23fd-a603-4a20-91f5-d0628782b25d",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        7.1,
        0.0,
        27.1
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 45",
      "guid": "d9ce2f66-8e0f-4124-bbe8-500319252c4f",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        2.4,
        0.0,
        27.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 46",
      "guid": "148412f4-25a6-40de-b888-6c55f8c40010",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -18.0,
        0.0,
        27.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 47",
      "guid": "66fc292a-ea77-43a0-8569-73a09696f918",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -5.1,
        0.0,
        27.5
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Branch 19",
      "guid": "1efea06c-6db6-471d-adf5-186da8b1a2ae",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        13.5,
        0.0,
        27.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 48",
      "guid": "6a28fa07-2b43-4988-a809-ccc3cb934a20",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -9.8,
        0.0,
        27.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Stone 22",
      "guid": "c1b711bd-9282-488d-8acf-e0f7bbdee4e1",
      "hp": 39.0,
      "maxHp": 39.0,
      "active": true,
      "position": [
        4.6,
        0.0,
        28.0
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 20",
      "guid": "1325237c-03bd-4e8d-9d32-fe7e2a1feb64",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        -12.5,
        0.0,
        28.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 21",
      "guid": "98914da0-3a37-48a7-9f44-715be4b5dada",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        10.6,
        0.0,
        28.2
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Branch 22",
      "guid": "0c340a45-21f0-43de-bd59-da0c6fff5e61",
      "hp": 43.0,
      "maxHp": 43.0,
      "active": true,
      "position": [
        12.1,
        0.0,
        28.2
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 2/Litter 49",
      "guid": "ef2095c4-9717-4b42-90ec-62a8c0faaaa0",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        17.3,
        0.0,
        28.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 2/Litter 50",
      "guid": "89e7ed60-0b63-401b-8075-d6dead7e30d7",
      "hp": 10.0,
      "maxHp": 10.0,
      "active": true,
      "position": [
        -2.6,
        0.0,
        28.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 1",
      "guid": "e296dfbe-0247-4b4d-af41-5cf2d6f88442",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        20.6,
        0.0,
        34.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 1",
      "guid": "f12d79e8-0297-4fbd-a1e7-72f97715fdc7",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -20.2,
        0.0,
        34.7
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 1",
      "guid": "dd2228fa-00b2-4993-9efd-993e9601b302",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        18.8,
        0.0,
        34.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 2",
      "guid": "322a8043-50fe-4ef0-b916-f18644ca40ab",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        5.8,
        0.0,
        34.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 2",
      "guid": "8213a367-eada-4dec-8f0e-3eb866ec43fb",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -5.0,
        0.0,
        34.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 2",
      "guid": "d1305e5d-4d48-4a9c-b20a-ad032208e337",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -10.5,
        0.0,
        34.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 1",
      "guid": "0e59f79d-4a07-47cc-9dae-572b510a8d1b",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        12.1,
        0.0,
        34.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 3",
      "guid": "aace0df1-6e7e-4929-9300-3c30ac2c1019",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -13.7,
        0.0,
        34.9
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 2",
      "guid": "6fbf11fa-9094-4c3b-9d5a-d59f9ef02230",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        16.6,
        0.0,
        35.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 3",
      "guid": "8e62afe3-ee28-4749-8999-72bde24fe01f",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -17.3,
        0.0,
        35.1
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 3",
      "guid": "472ab202-cf92-4f41-a40b-27bb26078ee9",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -18.7,
        0.0,
        35.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 4",
      "guid": "0585bb85-d8a3-4e03-97fb-1bfa0474d097",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        10.5,
        0.0,
        35.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 5",
      "guid": "60b02f79-6708-4960-bec9-c24b264e3a51",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -8.8,
        0.0,
        35.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 4",
      "guid": "36b18a95-d28e-4a0e-b68f-3b48e0de40fa",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        13.9,
        0.0,
        35.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 5",
      "guid": "717dc592-083e-48e0-9431-88d5e4b3e092",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        3.3,
        0.0,
        35.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 6",
      "guid": "139ba1a2-a392-49ff-aa94-8c5576d1402f",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -3.4,
        0.0,
        35.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 3",
      "guid": "98c3ed14-a962-41b5-881b-456b2c3c1875",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -24.2,
        0.0,
        35.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 4",
      "guid": "b9a29414-1c57-4617-b455-2967d574e058",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        23.9,
        0.0,
        35.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 4",
      "guid": "2c06a4ed-b138-47bf-97b7-6d482ea919aa",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -15.5,
        0.0,
        35.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 5",
      "guid": "0d01640f-4460-4a35-a949-f86a99be63de",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        4.7,
        0.0,
        36.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 5",
      "guid": "dcc8655d-6167-47db-920b-f13a04c472fc",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -1.3,
        0.0,
        36.0
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 6",
      "guid": "28c5b25e-d31e-45d5-bd9d-8b1c4fe8b86c",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        15.3,
        0.0,
        36.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 6",
      "guid": "549c4a4c-c5b5-4144-90ab-00f123345a90",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        1.4,
        0.0,
        36.3
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 7",
      "guid": "9e4c54d8-0464-440c-85b6-0b20276e0531",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        20.1,
        0.0,
        36.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 7",
      "guid": "900647b6-5994-4004-a7d1-90e20cfc1773",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        12.6,
        0.0,
        36.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 8",
      "guid": "0c2d22f2-1d70-4c17-985c-6424c4df2f29",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        18.8,
        0.0,
        36.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 6",
      "guid": "14748155-54cd-4bad-8159-31d12f154435",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -18.7,
        0.0,
        36.5
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 7",
      "guid": "6466afb4-7aba-42d5-8903-7e785fc44052",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -8.8,
        0.0,
        36.7
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 8",
      "guid": "4f063670-0d0b-4d60-8589-4182641c2463",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -10.3,
        0.0,
        36.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 7",
      "guid": "04ee9e0e-ff78-4d59-8ce4-5f82d135eeef",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        10.1,
        0.0,
        36.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 9",
      "guid": "85b0a510-aa57-4e32-b181-5e2d7ebb144a",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -13.6,
        0.0,
        36.9
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 8",
      "guid": "b11405d6-1439-44d5-8256-f5bb1eb67be6",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        7.7,
        0.0,
        37.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 10",
      "guid": "6e564902-ef80-443b-bfd0-f5a0451628f6",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -7.4,
        0.0,
        37.2
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 9",
      "guid": "6c857ede-ca68-4fae-bb2e-b54022b5af2b",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -20.7,
        0.0,
        37.3
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 11",
      "guid": "57af7783-a151-4bf0-8c8b-b0613d565857",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -22.6,
        0.0,
        37.3
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 9",
      "guid": "71fb0036-69d1-4e00-9a03-2b229366e581",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        16.7,
        0.0,
        37.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 8",
      "guid": "e8920fb3-9930-4c80-9d32-b3a44f48d9ab",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -17.0,
        0.0,
        37.5
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 9",
      "guid": "7942e7ef-1a7f-4edb-96ef-8a5ec4e63491",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        20.7,
        0.0,
        37.6
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 10",
      "guid": "6becfcfd-bc8a-48af-bddf-a5fadd884b51",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -2.1,
        0.0,
        37.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 10",
      "guid": "6092344d-db3d-4c9d-952b-32e29ef6681d",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        11.7,
        0.0,
        37.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 11",
      "guid": "da5b504e-e0a1-438a-9eea-9fb317964bc8",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        22.8,
        0.0,
        37.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 12",
      "guid": "6a879ebd-ff2b-4795-8a2d-a839e5443c6d",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -18.3,
        0.0,
        37.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 10",
      "guid": "04574c65-e259-41ab-956d-059bae374217",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        14.7,
        0.0,
        38.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 11",
      "guid": "1bea01a1-70e0-4d9f-9438-27b0e42f30be",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        24.1,
        0.0,
        38.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 12",
      "guid": "8ccd68c0-acf0-4958-8483-fbda43558f1f",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        0.2,
        0.0,
        38.2
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 13",
      "guid": "7c539eaa-49c7-44ed-9c02-4d1dad68502a",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        2.5,
        0.0,
        38.2
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 12",
      "guid": "371f3dc9-e0bf-436c-bf0a-11978a199f0b",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        19.0,
        0.0,
        38.3
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 13",
      "guid": "71da4b29-a5ca-415e-8df9-672bf77b0489",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -24.1,
        0.0,
        38.4
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 13",
      "guid": "3bf1844f-8762-454b-8991-de48af02487b",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -15.3,
        0.0,
        38.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 11",
      "guid": "7c5bdfc4-1639-48d5-93ca-a43a1b3cebde",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        9.6,
        0.0,
        38.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 12",
      "guid": "b8403f68-6891-407f-888d-4a4a7460779a",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -9.5,
        0.0,
        38.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 14",
      "guid": "0358033b-17e8-4f19-9f6d-a3cc3f864114",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        7.8,
        0.0,
        38.6
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 15",
      "guid": "e3bc2846-2627-4e40-916f-fbb66a6d02d4",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -12.6,
        0.0,
        38.7
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 14",
      "guid": "da746f42-419b-4865-8fc0-c76c3d4206ac",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -20.3,
        0.0,
        38.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 13",
      "guid": "981684b1-6bb9-4e9e-b369-00b4ea98e893",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        13.1,
        0.0,
        38.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Tree 1",
      "guid": "b2c5f31d-6054-409d-99c6-395413e7aebb",
      "hp": 380.0,
      "maxHp": 380.0,
      "active": true,
      "position": [
        -8.0,
        0.0,
        38.7
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 12
      }
    },
    {
      "path": "Junk 3/Branch 14",
      "guid": "0e8e61ba-63a4-4af6-8c8a-8081ed098566",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -11.0,
        0.0,
        38.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 14",
      "guid": "1458b089-08de-4af4-b612-5a93c869323e",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -16.7,
        0.0,
        39.0
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 15",
      "guid": "96405d90-779a-4ee2-93fe-276f2b8004cd",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        11.1,
        0.0,
        39.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 16",
      "guid": "22b66908-97db-4feb-ac84-7fb0bd0559cc",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -19.0,
        0.0,
        39.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 16",
      "guid": "5bc255a5-4be6-4c5b-91d3-b089c0c38bce",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        22.1,
        0.0,
        39.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 15",
      "guid": "3d7af8ff-4dba-43b1-9566-7dfb7fa36275",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        1.3,
        0.0,
        39.3
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 17",
      "guid": "7830745c-0aa7-4234-be69-0a1c4af5d54e",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -1.1,
        0.0,
        39.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 17",
      "guid": "b3b63c10-dfed-438e-9551-9985a833b157",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -13.9,
        0.0,
        39.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 18",
      "guid": "74dd56b7-50d7-4d42-aff8-499ff3b2ffdd",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -21.7,
        0.0,
        39.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 19",
      "guid": "88d216bb-9566-442c-a9b4-18215b6dcadd",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        15.7,
        0.0,
        39.5
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 18",
      "guid": "7da9ae71-a7c0-425a-a384-cbe47d09fcbb",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        17.6,
        0.0,
        39.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 15",
      "guid": "df33bd20-d8a5-4473-8da1-206c90dfcb3c",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -7.0,
        0.0,
        39.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 19",
      "guid": "badf99a2-0f8b-4cc5-b919-87aba46f86b5",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        19.9,
        0.0,
        39.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 20",
      "guid": "7d2a30bb-3ff3-48da-9cb8-058207975835",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -15.3,
        0.0,
        39.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 21",
      "guid": "dc8c353f-c15b-4c48-9127-9369268aadcb",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -9.7,
        0.0,
        39.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 16",
      "guid": "d99c74f6-e4ce-44d6-a1d0-afbc984e7d23",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -12.8,
        0.0,
        40.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 22",
      "guid": "144d2877-e3eb-4b14-a939-16e171e754c6",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        12.6,
        0.0,
        40.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 23",
      "guid": "6a8debcb-fc44-4180-8495-0645f6290ad8",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        24.1,
        0.0,
        40.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 24",
      "guid": "91fe0442-1fb9-4341-9325-32550b19ac57",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -20.4,
        0.0,
        40.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 20",
      "guid": "faec4b21-8995-4b2b-809c-88c2d227500e",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        8.2,
        0.0,
        40.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 17",
      "guid": "605c98ba-d68d-4e9a-9572-c2220dbfead5",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -23.8,
        0.0,
        40.5
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 25",
      "guid": "b546ea12-e1e0-410a-9a9d-1263501afc82",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        11.0,
        0.0,
        40.5
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 16",
      "guid": "c36c1f0a-abc2-474e-82bd-00dd2d01e6ec",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        3.4,
        0.0,
        40.5
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 17",
      "guid": "ca732ba7-d947-4118-9b06-9b309e8079bb",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -16.6,
        0.0,
        40.6
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 26",
      "guid": "3e4c4e5d-a1e1-4aba-a72c-964f1a12028c",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -2.7,
        0.0,
        40.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 18",
      "guid": "9b2f3bf8-19dc-4d12-8b5e-0fab070feaf8",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        13.9,
        0.0,
        40.7
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 18",
      "guid": "2b4193b6-92d2-4348-99d6-c8bbffcc007e",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -18.6,
        0.0,
        40.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 19",
      "guid": "aafe1db1-0938-496a-8029-3dd13536995d",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -11.7,
        0.0,
        40.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 27",
      "guid": "84518f96-d063-4676-943c-a3b3c6c21a5f",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -4.5,
        0.0,
        40.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 28",
      "guid": "6646748f-1f8f-46b8-8ebe-8cb7776f1987",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        9.6,
        0.0,
        40.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 20",
      "guid": "dfc10312-83d1-4e7e-b666-6a039058923f",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        22.1,
        0.0,
        40.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 21",
      "guid": "378fbc3f-0778-444d-b9d1-e7f93485b934",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        6.6,
        0.0,
        41.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 19",
      "guid": "2d88481b-8049-4c39-8c4d-fb7f7f6c282f",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        15.9,
        0.0,
        41.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 22",
      "guid": "7d18282d-8a2e-48ed-939b-16f961b04878",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -14.1,
        0.0,
        41.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 23",
      "guid": "737fb328-62ad-449b-97c9-4b8a18443a16",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -21.7,
        0.0,
        41.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 21",
      "guid": "af0ec930-7b01-444e-a817-f62f40c37a46",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -9.1,
        0.0,
        41.3
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 20",
      "guid": "31fb140a-0518-4e36-bae4-8c1ab2ee5ae5",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        1.4,
        0.0,
        41.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 29",
      "guid": "fa1eff3c-5cdc-4aa6-8eac-7e6a61de5a72",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -7.2,
        0.0,
        41.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Tree 2",
      "guid": "01ce7229-5569-4583-9e74-99a253d24310",
      "hp": 380.0,
      "maxHp": 380.0,
      "active": true,
      "position": [
        18.5,
        0.0,
        41.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 12
      }
    },
    {
      "path": "Junk 3/Branch 21",
      "guid": "883cd506-113a-45a4-ba74-3d8a90cb3b59",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        17.0,
        0.0,
        41.8
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Rock 1",
      "guid": "8d307abe-49ea-4fba-84ec-3cad65ff3fcd",
      "hp": 380.0,
      "maxHp": 380.0,
      "active": true,
      "position": [
        -15.5,
        0.0,
        42.0
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 12
      }
    },
    {
      "path": "Junk 3/Branch 22",
      "guid": "5efb9b08-4326-4a53-a4e9-8bd6ea442fa5",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        5.9,
        0.0,
        42.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 22",
      "guid": "320fe363-5963-42a5-a26d-87588db33713",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        23.1,
        0.0,
        42.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 23",
      "guid": "ab83ec4c-3be4-4826-8660-14125460a8a9",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -1.8,
        0.0,
        42.3
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 23",
      "guid": "72b34e57-37dd-4af6-a347-3b50d03b0a8f",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        15.2,
        0.0,
        42.3
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 24",
      "guid": "960e5b20-7bbb-4dc4-9016-f80439f121eb",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        9.1,
        0.0,
        42.3
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 24",
      "guid": "800d37ca-e24c-47f1-ab70-5826a6db4778",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -5.4,
        0.0,
        42.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 25",
      "guid": "a3b58b7f-bc85-4d04-ba30-650cba5a2e59",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -23.2,
        0.0,
        42.5
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 25",
      "guid": "f9a7a74a-3b94-478a-bb75-2633f0976cdf",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -9.7,
        0.0,
        42.6
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 30",
      "guid": "2a2d0a92-12d5-427e-b8de-fd6af91ea08c",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        2.2,
        0.0,
        42.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 24",
      "guid": "5d1376b3-03b3-4a33-87cb-3f0511f46b93",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -21.7,
        0.0,
        42.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 26",
      "guid": "17a496b7-6c69-4a2f-9eba-9200c25d9f93",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -13.0,
        0.0,
        42.7
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 31",
      "guid": "16d132e6-8b61-43ad-9f19-c3d416f61897",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -17.0,
        0.0,
        42.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Rock 2",
      "guid": "f5958972-f3d5-4b54-9025-e68e18f29bbc",
      "hp": 380.0,
      "maxHp": 380.0,
      "active": true,
      "position": [
        14.0,
        0.0,
        42.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 12
      }
    },
    {
      "path": "Junk 3/Branch 26",
      "guid": "ed6fbaa2-199d-40a0-afba-890b821fb9c7",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        7.5,
        0.0,
        42.9
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 32",
      "guid": "ccadc900-1182-4917-8695-b6596d81b42d",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        16.3,
        0.0,
        43.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 27",
      "guid": "aedcb0a2-4328-437b-a62c-dd23cb2986f5",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        24.1,
        0.0,
        43.1
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 33",
      "guid": "157ac8b0-5452-47ba-96cc-327230d83b96",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        18.4,
        0.0,
        43.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 25",
      "guid": "e865ceee-1061-473c-b049-48cee5b94ca1",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -11.1,
        0.0,
        43.3
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 27",
      "guid": "d8c917ce-306f-45ca-9af8-f724d02197bf",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        3.6,
        0.0,
        43.3
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Tree 3",
      "guid": "5522a0e1-ee2b-4736-96dd-51736e1359a6",
      "hp": 380.0,
      "maxHp": 380.0,
      "active": true,
      "position": [
        -3.8,
        0.0,
        43.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 12
      }
    },
    {
      "path": "Junk 3/Branch 28",
      "guid": "faf6d5aa-c660-404b-acf4-48890540f522",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -18.3,
        0.0,
        43.5
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 26",
      "guid": "5fdf01ee-d930-44fa-877c-454cf59c02fb",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -8.2,
        0.0,
        43.6
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 28",
      "guid": "91acd460-cdbe-4846-84df-8f64a3e070cb",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -20.5,
        0.0,
        43.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 29",
      "guid": "e6a2e9c9-8b0d-4dd4-b5c5-bcd855796067",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        10.3,
        0.0,
        43.9
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 27",
      "guid": "5d96e762-4df3-4cc0-9593-2544fe311920",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -15.0,
        0.0,
        44.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 30",
      "guid": "948e85e0-4fc3-4817-aaf3-acc4364d5c1b",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        2.0,
        0.0,
        44.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 31",
      "guid": "0619006e-ec16-42c7-890d-ccfe94c7f918",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        15.1,
        0.0,
        44.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 29",
      "guid": "6d589c45-6a73-4038-8f13-117a960ce021",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -16.5,
        0.0,
        44.1
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 30",
      "guid": "f98b45d5-c942-48dd-bf34-1a46e85996c2",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -23.8,
        0.0,
        44.2
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 34",
      "guid": "5489e341-704a-4e5d-b757-09c83af750b4",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        20.0,
        0.0,
        44.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 28",
      "guid": "99be9a1f-9f11-46a8-8e7c-66dee63fb452",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -1.9,
        0.0,
        44.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 35",
      "guid": "8abf42ee-6fdd-421d-9580-d2d068d2c262",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        0.0,
        0.0,
        44.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 32",
      "guid": "580d68dc-a8ae-48b1-b07d-cbf28392e7d7",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -12.9,
        0.0,
        44.4
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 31",
      "guid": "c06904d6-270b-485f-9d6d-c7421f5fd141",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        16.9,
        0.0,
        44.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 36",
      "guid": "c6b4f6a4-e936-4061-8087-2a112674f9be",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        11.9,
        0.0,
        44.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 32",
      "guid": "30fb3ee4-e4f7-463c-9345-26bcef5d1fd9",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        24.2,
        0.0,
        44.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 33",
      "guid": "f6916d14-b83c-4df1-8202-fcfe8ab829ce",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        7.9,
        0.0,
        44.5
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 33",
      "guid": "60ac7fa8-a0c9-4264-be27-43e5762c3674",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        21.7,
        0.0,
        44.6
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 34",
      "guid": "f06edf58-2a96-40b7-ad59-3dade4f9eae9",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        18.4,
        0.0,
        44.6
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 34",
      "guid": "93c75c59-45a7-4f4d-8aac-0a9e0a99566f",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -18.3,
        0.0,
        44.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 37",
      "guid": "0bbaebab-e4c4-4c82-99ef-69b2a7e7b462",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        13.7,
        0.0,
        45.0
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 35",
      "guid": "71b38d40-3c76-47f8-979c-4f003d89f5e0",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -22.6,
        0.0,
        45.1
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 38",
      "guid": "968e64e0-05bd-417e-9074-65979c81b221",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -14.2,
        0.0,
        45.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 29",
      "guid": "0caa334e-33ee-4ffd-a076-b18fd191f461",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        1.4,
        0.0,
        45.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 39",
      "guid": "b476daab-898c-4525-9b4d-52bbeac8ed09",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -21.2,
        0.0,
        45.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 36",
      "guid": "b0733c41-b36b-4dba-b011-ba8629e489cc",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        16.1,
        0.0,
        45.5
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 30",
      "guid": "cf2affb5-96d1-49cc-bf2e-b0d387c2eae1",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -16.2,
        0.0,
        45.6
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 31",
      "guid": "01c8ba8c-1bb8-4107-9961-36b794fd7493",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -8.2,
        0.0,
        45.6
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 32",
      "guid": "b4dae685-de5e-48ba-9b17-9adbbe769acd",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -2.0,
        0.0,
        45.6
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 40",
      "guid": "f9c48b96-5cc4-4380-9fe9-35dc428c9768",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -9.9,
        0.0,
        45.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 33",
      "guid": "ab257f1d-d60d-40f0-a89b-eced5d78c938",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -11.9,
        0.0,
        45.7
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 41",
      "guid": "c74eabb0-e0b2-4b6d-bd97-f37f5bb411f4",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        19.9,
        0.0,
        45.8
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 37",
      "guid": "ae907c10-4947-4a1c-89c5-29861a5c8380",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        9.0,
        0.0,
        45.8
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 34",
      "guid": "32858409-607f-440a-867e-3ede8647f5ab",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        0.1,
        0.0,
        45.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 42",
      "guid": "752edb7d-e93f-4ca4-bb75-84b895d76ae4",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        18.0,
        0.0,
        45.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 35",
      "guid": "c859bff3-9d77-47e9-a478-ea9a69e60adf",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        14.8,
        0.0,
        45.9
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 36",
      "guid": "cbdd3c1f-c95d-49f5-aeff-40279bcfb3bc",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -19.6,
        0.0,
        46.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 35",
      "guid": "bd55f4f0-b2fa-47e5-a6d3-2a2273ffbfe1",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        21.9,
        0.0,
        46.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 37",
      "guid": "4d9fac14-9f83-4ae9-8863-c29f7d711a23",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -17.5,
        0.0,
        46.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 36",
      "guid": "5cf84210-73b3-4ae0-ba10-5c21ffdc322c",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        10.8,
        0.0,
        46.3
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 43",
      "guid": "8daf695e-ecfb-4dd9-818e-2b4c688efd70",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -22.4,
        0.0,
        46.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 44",
      "guid": "5073bfbd-bd74-4198-8101-8c9a4d7c4df9",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -13.3,
        0.0,
        46.5
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 37",
      "guid": "55ce5daf-dc2e-49d1-93e8-bd5fe1dabb35",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        1.6,
        0.0,
        46.6
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 45",
      "guid": "98d7573f-8369-4854-b618-cb36e75a7534",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        23.4,
        0.0,
        46.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 46",
      "guid": "39d48b2a-250b-444d-a463-3de195e88002",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -1.1,
        0.0,
        46.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 47",
      "guid": "d1577328-f0bb-4ee7-8482-9426f99e1216",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        12.8,
        0.0,
        46.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 38",
      "guid": "776282dd-1b69-42b1-b90d-72f21a002ecb",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -24.0,
        0.0,
        46.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 38",
      "guid": "0e7a8a48-854d-4433-baaf-c1e0e4600639",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        20.8,
        0.0,
        47.0
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 39",
      "guid": "f9f5463b-7e2e-4d2f-abdd-4c3531e286a3",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -20.9,
        0.0,
        47.0
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 39",
      "guid": "dd523bf0-ddaf-4c7c-966a-c12be7250f1b",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        16.1,
        0.0,
        47.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 48",
      "guid": "b9ad485b-9b97-4333-abf0-ba84749feeaf",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -11.3,
        0.0,
        47.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 40",
      "guid": "3ccfe157-bd92-4bbe-94ca-dbb551c94a3b",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -7.7,
        0.0,
        47.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 49",
      "guid": "a031a820-7808-425d-87bb-dda9f3552438",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        8.3,
        0.0,
        47.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 50",
      "guid": "c4c5ab62-c5b0-41f1-9edb-c5a30c0be730",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        19.1,
        0.0,
        47.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 38",
      "guid": "9f77d6a2-547f-4155-867a-3fe2572526a1",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        17.5,
        0.0,
        47.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 39",
      "guid": "56ad2538-54a3-47c1-a13f-ded5f355d427",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -9.4,
        0.0,
        47.3
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 51",
      "guid": "8234bee5-0442-4129-860f-3e4f7bfec3f1",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -17.1,
        0.0,
        47.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 52",
      "guid": "78e8ac45-90e7-401d-95b3-ac21dbef8157",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -18.6,
        0.0,
        47.4
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 53",
      "guid": "2de035f6-ce47-4367-b363-778796e20221",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -2.5,
        0.0,
        47.6
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 41",
      "guid": "459b12e7-983f-45d3-bbf1-8bf9ab7eb479",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -15.8,
        0.0,
        47.6
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 54",
      "guid": "72ac9314-987f-4e01-b7a2-b452a5bf77c2",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        11.5,
        0.0,
        47.7
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 40",
      "guid": "18a745a5-f004-4a77-bf84-e21b3cf19d33",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        3.7,
        0.0,
        47.9
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 55",
      "guid": "78cd5b7e-ebe7-4167-b94f-ec49f0e31604",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        23.8,
        0.0,
        47.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 56",
      "guid": "61500d38-b33a-487a-958e-af153920afd5",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -19.8,
        0.0,
        47.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 57",
      "guid": "31ece9e3-3241-4167-bb6e-d2750396aa09",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        10.0,
        0.0,
        47.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 58",
      "guid": "f530dfee-c91a-486d-b331-d5e6e4fd7f7e",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        5.8,
        0.0,
        48.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 59",
      "guid": "9e1a7e3f-33f0-4792-9b98-8af552660285",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        14.8,
        0.0,
        48.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 40",
      "guid": "ce24d798-de03-4b83-9fc4-1b6add661ca3",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        18.2,
        0.0,
        48.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Stone 41",
      "guid": "21cda85b-c903-493b-97a0-0eca0a6bbe05",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        1.6,
        0.0,
        48.4
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 60",
      "guid": "9b4d2c74-fff3-4963-be0f-179ea24d7da4",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -4.8,
        0.0,
        48.9
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 42",
      "guid": "979f8765-779d-40e1-9eef-9fdaf37d0e08",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        -14.8,
        0.0,
        48.9
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Board 41",
      "guid": "03375d4e-f11e-4259-968c-fd408cacb85f",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        -2.4,
        0.0,
        49.0
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Rock 3",
      "guid": "f4e2e337-7b67-4d2a-b1a4-bec35f24de2e",
      "hp": 380.0,
      "maxHp": 380.0,
      "active": true,
      "position": [
        -10.1,
        0.0,
        49.0
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 12
      }
    },
    {
      "path": "Junk 3/Litter 61",
      "guid": "d92b1ea7-bb7e-43e5-909e-a9e798b67075",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        8.8,
        0.0,
        49.0
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Branch 42",
      "guid": "3dbd7e1c-689a-4957-9d41-7619f483b8b3",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        19.3,
        0.0,
        49.1
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 62",
      "guid": "3925c02c-9fba-4acf-a8bd-f0f3d784d005",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -24.1,
        0.0,
        49.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 63",
      "guid": "f544fcfa-9c37-4c2d-84da-b3e5a500aec6",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        2.8,
        0.0,
        49.1
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 42",
      "guid": "c4faf0ac-cb82-4502-9cc9-6a8e5c11e307",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        11.0,
        0.0,
        49.1
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 64",
      "guid": "1d042486-9d8a-479b-9d95-f055f993184c",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -16.2,
        0.0,
        49.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Board 43",
      "guid": "678e7d71-0856-4d5c-a4e4-878082c14189",
      "hp": 80.0,
      "maxHp": 80.0,
      "active": true,
      "position": [
        16.6,
        0.0,
        49.2
      ],
      "tools": [
        "Saw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Branch 43",
      "guid": "e49a9746-9328-4f79-8c36-a8e0461d6591",
      "hp": 95.0,
      "maxHp": 95.0,
      "active": true,
      "position": [
        -17.5,
        0.0,
        49.2
      ],
      "tools": [
        "Chainsaw"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    },
    {
      "path": "Junk 3/Litter 65",
      "guid": "7e8eef7d-5878-475d-adf2-f9b71794f1f7",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        -19.9,
        0.0,
        49.2
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Litter 66",
      "guid": "d3ade550-c35e-4436-8c17-adf1e8281275",
      "hp": 30.0,
      "maxHp": 30.0,
      "active": true,
      "position": [
        23.9,
        0.0,
        49.3
      ],
      "tools": [
        "Hand"
      ],
      "reward": {
        "type": 0,
        "count": 1
      }
    },
    {
      "path": "Junk 3/Stone 43",
      "guid": "183435d4-9332-41fb-99eb-7c0d503c7b31",
      "hp": 88.0,
      "maxHp": 88.0,
      "active": true,
      "position": [
        5.0,
        0.0,
        49.3
      ],
      "tools": [
        "Pickaxe"
      ],
      "reward": {
        "type": 0,
        "count": 3
      }
    }
  ],
  "buildings": [
    {
      "path": "Level 2 Places/Feeding Station Place",
      "kind": "single",
      "position": [
        -5.0,
        0.0,
        24.5
      ],
      "available": true,
      "building": "Level 2 Places/Feeding Station Place/Feeding Station",
      "built": false,
      "price": 40
    },
    {
      "path": "Level 2 Places/Kennel Place",
      "kind": "single",
      "position": [
        5.0,
        0.0,
        25.2
      ],
      "available": true,
      "building": "Level 2 Places/Kennel Place/Kennel",
      "built": false,
      "price": 55
    },
    {
      "path": "Level 2 Places/Cat House Place",
      "kind": "single",
      "position": [
        -5.2,
        0.0,
        17.6
      ],
      "available": true,
      "building": "Level 2 Places/Cat House Place/Cat House",
      "built": false,
      "price": 50
    },
    {
      "path": "Level 2 Places/Decorations Place",
      "kind": "choice",
      "position": [
        4.8,
        0.0,
        17.2
      ],
      "available": true,
      "building": null,
      "built": false,
      "choices": [
        {
          "path": "Level 2 Places/Decorations Place/Bench",
          "built": false
        },
        {
          "path": "Level 2 Places/Decorations Place/Flower Bed",
          "built": false
        },
        {
          "path": "Level 2 Places/Decorations Place/Water Bowl",
          "built": false
        }
      ]
    },
    {
      "path": "Bridge 3/Bridge Place",
      "kind": "single",
      "position": [
        0.0,
        0.0,
        31.5
      ],
      "available": false,
      "building": "Bridge 3/Bridge Place/Bridge",
      "built": false,
      "price": 60
    },
    {
      "path": "Level 3 Places/Feeding Station Place",
      "kind": "single",
      "position": [
        5.0,
        0.0,
        45.5
      ],
      "available": true,
      "building": "Level 3 Places/Feeding Station Place/Feeding Station",
      "built": false,
      "price": 90
    },
    {
      "path": "Level 3 Places/Kennel Place",
      "kind": "single",
      "position": [
        -5.0,
        0.0,
        46.2
      ],
      "available": true,
      "building": "Level 3 Places/Kennel Place/Kennel",
      "built": false,
      "price": 120
    },
    {
      "path": "Level 3 Places/Cat House Place",
      "kind": "single",
      "position": [
        5.2,
        0.0,
        38.6
      ],
      "available": true,
      "building": "Level 3 Places/Cat House Place/Cat House",
      "built": false,
      "price": 110
    },
    {
      "path": "Level 3 Places/Decorations Place",
      "kind": "choice",
      "position": [
        -4.8,
        0.0,
        38.2
      ],
      "available": true,
      "building": null,
      "built": false,
      "choices": [
        {
          "path": "Level 3 Places/Decorations Place/Bench",
          "built": false
        },
        {
          "path": "Level 3 Places/Decorations Place/Flower Bed",
          "built": false
        },
        {
          "path": "Level 3 Places/Decorations Place/Water Bowl",
          "built": false
        }
      ]
    },
    {
      "path": "Buildings/Feeding Station Place",
      "kind": "single",
      "position": [
        -2.8,
        0.0,
        -0.3
      ],
      "available": false,
      "building": "Buildings/Feeding Station Place/Feeding Station",
      "built": true,
      "price": 10
    },
    {
      "path": "Buildings/Kennel Place",
      "kind": "single",
      "position": [
        -5.5,
        0.0,
        -1.2
      ],
      "available": false,
      "building": "Buildings/Kennel Place/Kennel",
      "built": true,
      "price": 15
    },
    {
      "path": "Buildings/Cat House Place",
      "kind": "single",
      "position": [
        6.5,
        0.0,
        1.0
      ],
      "available": false,
      "building": "Buildings/Cat House Place/Cat House",
      "built": true,
      "price": 12
    },
    {
      "path": "Buildings/Decorations Place",
      "kind": "choice",
      "position": [
        2.8,
        0.0,
        -1.5
      ],
      "available": true,
      "building": null,
      "built": false,
      "choices": [
        {
          "path": "Buildings/Decorations Place/Bench",
          "built": false
        },
        {
          "path": "Buildings/Decorations Place/Flower Bed",
          "built": false
        },
        {
          "path": "Buildings/Decorations Place/Water Bowl",
          "built": false
        }
      ]
    },
    {
      "path": "Bridge 2/Bridge Place",
      "kind": "single",
      "position": [
        0.0,
        0.0,
        10.5
      ],
      "available": false,
      "building": "Bridge 2/Bridge Place/Bridge",
      "built": false,
      "price": 15
    }
  ],
  "levels": [
    {
      "path": "Level 1",
      "index": 1,
      "progress": 0.9444,
      "complete": false,
      "places": [
        "Buildings/Feeding Station Place",
        "Buildings/Kennel Place",
        "Buildings/Cat House Place"
      ],
      "junks": [
        "Junk/Grass 1",
        "Junk/Grass 2",
        "Junk/Grass 3",
        "Junk/Grass 4",
        "Junk/Grass 5",
        "Junk/Garbage 1",
        "Junk/Garbage 2",
        "Junk/Garbage 3",
        "Junk/Garbage 4",
        "Junk/Grass 6",
        "Junk/Garbage 5",
        "Junk/Crate 1",
        "Junk/Crate 2",
        "Junk/Crate 3",
        "Junk/Crate 4"
      ],
      "bounds": {
        "min": [
          -8.5,
          0.0,
          -5.5
        ],
        "max": [
          8.5,
          3.0,
          8.5
        ]
      }
    },
    {
      "path": "Level 2",
      "index": 2,
      "progress": 0.0,
      "complete": false,
      "places": [
        "Level 2 Places/Feeding Station Place",
        "Level 2 Places/Kennel Place",
        "Level 2 Places/Cat House Place"
      ],
      "junks": [
        "Junk 2/Litter 1",
        "Junk 2/Litter 2",
        "Junk 2/Branch 1",
        "Junk 2/Rock 1",
        "Junk 2/Stone 1",
        "Junk 2/Litter 3",
        "Junk 2/Branch 2",
        "Junk 2/Board 1",
        "Junk 2/Litter 4",
        "Junk 2/Tree 1",
        "Junk 2/Branch 3",
        "Junk 2/Tree 2",
        "Junk 2/Board 2",
        "Junk 2/Litter 5",
        "Junk 2/Litter 6",
        "Junk 2/Litter 7",
        "Junk 2/Board 3",
        "Junk 2/Branch 4",
        "Junk 2/Litter 8",
        "Junk 2/Branch 5",
        "Junk 2/Branch 6",
        "Junk 2/Stone 2",
        "Junk 2/Litter 9",
        "Junk 2/Branch 7",
        "Junk 2/Litter 10",
        "Junk 2/Board 4",
        "Junk 2/Branch 8",
        "Junk 2/Stone 3",
        "Junk 2/Board 5",
        "Junk 2/Board 6",
        "Junk 2/Branch 9",
        "Junk 2/Branch 10",
        "Junk 2/Litter 11",
        "Junk 2/Board 7",
        "Junk 2/Litter 12",
        "Junk 2/Litter 13",
        "Junk 2/Branch 11",
        "Junk 2/Board 8",
        "Junk 2/Stone 4",
        "Junk 2/Stone 5",
        "Junk 2/Stone 6",
        "Junk 2/Litter 14",
        "Junk 2/Stone 7",
        "Junk 2/Board 9",
        "Junk 2/Stone 8",
        "Junk 2/Litter 15",
        "Junk 2/Litter 16",
        "Junk 2/Litter 17",
        "Junk 2/Litter 18",
        "Junk 2/Litter 19",
        "Junk 2/Stone 9",
        "Junk 2/Branch 12",
        "Junk 2/Stone 10",
        "Junk 2/Litter 20",
        "Junk 2/Litter 21",
        "Junk 2/Litter 22",
        "Junk 2/Board 10",
        "Junk 2/Branch 13",
        "Junk 2/Litter 23",
        "Junk 2/Litter 24",
        "Junk 2/Stone 11",
        "Junk 2/Litter 25",
        "Junk 2/Litter 26",
        "Junk 2/Stone 12",
        "Junk 2/Litter 27",
        "Junk 2/Board 11",
        "Junk 2/Board 12",
        "Junk 2/Branch 14",
        "Junk 2/Litter 28",
        "Junk 2/Litter 29",
        "Junk 2/Litter 30",
        "Junk 2/Litter 31",
        "Junk 2/Branch 15",
        "Junk 2/Litter 32",
        "Junk 2/Stone 13",
        "Junk 2/Litter 33",
        "Junk 2/Litter 34",
        "Junk 2/Stone 14",
        "Junk 2/Stone 15",
        "Junk 2/Branch 16",
        "Junk 2/Litter 35",
        "Junk 2/Litter 36",
        "Junk 2/Board 13",
        "Junk 2/Board 14",
        "Junk 2/Board 15",
        "Junk 2/Stone 16",
        "Junk 2/Board 16",
        "Junk 2/Litter 37",
        "Junk 2/Rock 2",
        "Junk 2/Litter 38",
        "Junk 2/Stone 17",
        "Junk 2/Board 17",
        "Junk 2/Board 18",
        "Junk 2/Board 19",
        "Junk 2/Stone 18",
        "Junk 2/Board 20",
        "Junk 2/Litter 39",
        "Junk 2/Board 21",
        "Junk 2/Litter 40",
        "Junk 2/Board 22",
        "Junk 2/Branch 17",
        "Junk 2/Litter 41",
        "Junk 2/Litter 42",
        "Junk 2/Branch 18",
        "Junk 2/Litter 43",
        "Junk 2/Stone 19",
        "Junk 2/Litter 44",
        "Junk 2/Stone 20",
        "Junk 2/Stone 21",
        "Junk 2/Litter 45",
        "Junk 2/Litter 46",
        "Junk 2/Litter 47",
        "Junk 2/Branch 19",
        "Junk 2/Litter 48",
        "Junk 2/Stone 22",
        "Junk 2/Branch 20",
        "Junk 2/Branch 21",
        "Junk 2/Branch 22",
        "Junk 2/Litter 49",
        "Junk 2/Litter 50"
      ],
      "bounds": {
        "min": [
          -19.0,
          0.0,
          13.0
        ],
        "max": [
          19.0,
          3.0,
          29.0
        ]
      }
    },
    {
      "path": "Level 3",
      "index": 3,
      "progress": 0.0,
      "complete": false,
      "places": [
        "Level 3 Places/Feeding Station Place",
        "Level 3 Places/Kennel Place",
        "Level 3 Places/Cat House Place"
      ],
      "junks": [
        "Junk 3/Litter 1",
        "Junk 3/Stone 1",
        "Junk 3/Branch 1",
        "Junk 3/Stone 2",
        "Junk 3/Branch 2",
        "Junk 3/Litter 2",
        "Junk 3/Board 1",
        "Junk 3/Branch 3",
        "Junk 3/Board 2",
        "Junk 3/Stone 3",
        "Junk 3/Board 3",
        "Junk 3/Board 4",
        "Junk 3/Board 5",
        "Junk 3/Stone 4",
        "Junk 3/Stone 5",
        "Junk 3/Stone 6",
        "Junk 3/Litter 3",
        "Junk 3/Litter 4",
        "Junk 3/Branch 4",
        "Junk 3/Branch 5",
        "Junk 3/Litter 5",
        "Junk 3/Litter 6",
        "Junk 3/Branch 6",
        "Junk 3/Litter 7",
        "Junk 3/Branch 7",
        "Junk 3/Branch 8",
        "Junk 3/Board 6",
        "Junk 3/Stone 7",
        "Junk 3/Litter 8",
        "Junk 3/Board 7",
        "Junk 3/Branch 9",
        "Junk 3/Board 8",
        "Junk 3/Branch 10",
        "Junk 3/Board 9",
        "Junk 3/Branch 11",
        "Junk 3/Litter 9",
        "Junk 3/Stone 8",
        "Junk 3/Stone 9",
        "Junk 3/Stone 10",
        "Junk 3/Litter 10",
        "Junk 3/Stone 11",
        "Junk 3/Stone 12",
        "Junk 3/Board 10",
        "Junk 3/Board 11",
        "Junk 3/Branch 12",
        "Junk 3/Branch 13",
        "Junk 3/Board 12",
        "Junk 3/Board 13",
        "Junk 3/Stone 13",
        "Junk 3/Litter 11",
        "Junk 3/Litter 12",
        "Junk 3/Stone 14",
        "Junk 3/Stone 15",
        "Junk 3/Board 14",
        "Junk 3/Litter 13",
        "Junk 3/Tree 1",
        "Junk 3/Branch 14",
        "Junk 3/Litter 14",
        "Junk 3/Litter 15",
        "Junk 3/Stone 16",
        "Junk 3/Litter 16",
        "Junk 3/Branch 15",
        "Junk 3/Litter 17",
        "Junk 3/Stone 17",
        "Junk 3/Stone 18",
        "Junk 3/Stone 19",
        "Junk 3/Litter 18",
        "Junk 3/Board 15",
        "Junk 3/Litter 19",
        "Junk 3/Litter 20",
        "Junk 3/Litter 21",
        "Junk 3/Board 16",
        "Junk 3/Litter 22",
        "Junk 3/Litter 23",
        "Junk 3/Litter 24",
        "Junk 3/Stone 20",
        "Junk 3/Board 17",
        "Junk 3/Litter 25",
        "Junk 3/Branch 16",
        "Junk 3/Branch 17",
        "Junk 3/Litter 26",
        "Junk 3/Branch 18",
        "Junk 3/Board 18",
        "Junk 3/Board 19",
        "Junk 3/Litter 27",
        "Junk 3/Litter 28",
        "Junk 3/Board 20",
        "Junk 3/Board 21",
        "Junk 3/Branch 19",
        "Junk 3/Board 22",
        "Junk 3/Board 23",
        "Junk 3/Stone 21",
        "Junk 3/Branch 20",
        "Junk 3/Litter 29",
        "Junk 3/Tree 2",
        "Junk 3/Branch 21",
        "Junk 3/Rock 1",
        "Junk 3/Branch 22",
        "Junk 3/Stone 22",
        "Junk 3/Branch 23",
        "Junk 3/Stone 23",
        "Junk 3/Branch 24",
        "Junk 3/Stone 24",
        "Junk 3/Stone 25",
        "Junk 3/Branch 25",
        "Junk 3/Litter 30",
        "Junk 3/Board 24",
        "Junk 3/Stone 26",
        "Junk 3/Litter 31",
        "Junk 3/Rock 2",
        "Junk 3/Branch 26",
        "Junk 3/Litter 32",
        "Junk 3/Stone 27",
        "Junk 3/Litter 33",
        "Junk 3/Board 25",
        "Junk 3/Branch 27",
        "Junk 3/Tree 3",
        "Junk 3/Branch 28",
        "Junk 3/Board 26",
        "Junk 3/Stone 28",
        "Junk 3/Branch 29",
        "Junk 3/Board 27",
        "Junk 3/Branch 30",
        "Junk 3/Branch 31",
        "Junk 3/Stone 29",
        "Junk 3/Stone 30",
        "Junk 3/Litter 34",
        "Junk 3/Board 28",
        "Junk 3/Litter 35",
        "Junk 3/Branch 32",
        "Junk 3/Stone 31",
        "Junk 3/Litter 36",
        "Junk 3/Stone 32",
        "Junk 3/Branch 33",
        "Junk 3/Stone 33",
        "Junk 3/Branch 34",
        "Junk 3/Stone 34",
        "Junk 3/Litter 37",
        "Junk 3/Stone 35",
        "Junk 3/Litter 38",
        "Junk 3/Board 29",
        "Junk 3/Litter 39",
        "Junk 3/Stone 36",
        "Junk 3/Board 30",
        "Junk 3/Board 31",
        "Junk 3/Board 32",
        "Junk 3/Litter 40",
        "Junk 3/Board 33",
        "Junk 3/Litter 41",
        "Junk 3/Stone 37",
        "Junk 3/Board 34",
        "Junk 3/Litter 42",
        "Junk 3/Branch 35",
        "Junk 3/Branch 36",
        "Junk 3/Board 35",
        "Junk 3/Branch 37",
        "Junk 3/Board 36",
        "Junk 3/Litter 43",
        "Junk 3/Litter 44",
        "Junk 3/Board 37",
        "Junk 3/Litter 45",
        "Junk 3/Litter 46",
        "Junk 3/Litter 47",
        "Junk 3/Stone 38",
        "Junk 3/Branch 38",
        "Junk 3/Stone 39",
        "Junk 3/Branch 39",
        "Junk 3/Litter 48",
        "Junk 3/Branch 40",
        "Junk 3/Litter 49",
        "Junk 3/Litter 50",
        "Junk 3/Board 38",
        "Junk 3/Board 39",
        "Junk 3/Litter 51",
        "Junk 3/Litter 52",
        "Junk 3/Litter 53",
        "Junk 3/Branch 41",
        "Junk 3/Litter 54",
        "Junk 3/Board 40",
        "Junk 3/Litter 55",
        "Junk 3/Litter 56",
        "Junk 3/Litter 57",
        "Junk 3/Litter 58",
        "Junk 3/Litter 59",
        "Junk 3/Stone 40",
        "Junk 3/Stone 41",
        "Junk 3/Litter 60",
        "Junk 3/Stone 42",
        "Junk 3/Board 41",
        "Junk 3/Rock 3",
        "Junk 3/Litter 61",
        "Junk 3/Branch 42",
        "Junk 3/Litter 62",
        "Junk 3/Litter 63",
        "Junk 3/Board 42",
        "Junk 3/Litter 64",
        "Junk 3/Board 43",
        "Junk 3/Branch 43",
        "Junk 3/Litter 65",
        "Junk 3/Litter 66",
        "Junk 3/Stone 43"
      ],
      "bounds": {
        "min": [
          -25.0,
          0.0,
          34.0
        ],
        "max": [
          25.0,
          3.0,
          50.0
        ]
      }
    }
  ],
  "chests": [
    {
      "path": "Level 2 Places/Chest",
      "guid": "57ee05cd-e009-42c7-bebf-f20686734721",
      "position": [
        6.6,
        0.0,
        23.8
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 40,
      "coinsCount": 10,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 2",
      "guid": "3e1c26d3-23ef-423e-a848-f808f54d35bf",
      "position": [
        -15.5,
        0.0,
        15.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 3",
      "guid": "72775666-ffa6-4239-9cf3-42ca060bb525",
      "position": [
        15.6,
        0.0,
        15.4
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 4",
      "guid": "bd55fcad-1edf-4f1e-b3b3-406c2f2b3f2c",
      "position": [
        -15.6,
        0.0,
        27.4
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 5",
      "guid": "cae64fa6-587c-4e15-a0ed-9827a6c38ad2",
      "position": [
        15.4,
        0.0,
        27.6
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 6",
      "guid": "44ee9bd7-3b53-490a-9464-6e57e3b99c58",
      "position": [
        -10.0,
        0.0,
        21.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 7",
      "guid": "f9e20aa7-51c7-487e-8cb6-9ab7f5a0d02e",
      "position": [
        10.5,
        0.0,
        20.5
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 8",
      "guid": "8d4fc201-ee9d-4b09-addb-d20899e47610",
      "position": [
        -8.0,
        0.0,
        28.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 9",
      "guid": "6e15336b-ec81-4103-bbae-4d5faf6d3939",
      "position": [
        -17.5,
        0.0,
        21.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 10",
      "guid": "93bfbb8b-0c66-45ff-a232-a3dab54705e4",
      "position": [
        17.6,
        0.0,
        21.8
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 2 Places/Chest 11",
      "guid": "4393b3a2-96ed-4156-8575-2205e1a14b1b",
      "position": [
        8.5,
        0.0,
        28.2
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest",
      "guid": "482c9cbc-4343-4cc5-aeae-05cf96d0cc5f",
      "position": [
        -6.6,
        0.0,
        44.8
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 80,
      "coinsCount": 10,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 2",
      "guid": "3bb427c1-a1da-459d-aad1-245c92010b38",
      "position": [
        -22.0,
        0.0,
        35.6
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 25,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 3",
      "guid": "7a9d9691-46fc-4893-973c-43fad1272a25",
      "position": [
        22.0,
        0.0,
        36.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 30,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 4",
      "guid": "885d6f33-e40c-4fc4-a158-fb57a6e04b64",
      "position": [
        -22.0,
        0.0,
        48.6
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 25,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 5",
      "guid": "faaedb9e-2fbf-4968-8701-1b4ee8a8fc75",
      "position": [
        22.0,
        0.0,
        48.4
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 25,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 6",
      "guid": "f189aa6f-9dfb-45dc-a7bb-3348a6d7967b",
      "position": [
        11.5,
        0.0,
        42.4
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 7",
      "guid": "afe0f19a-f758-4fe8-922c-be7b80de6b34",
      "position": [
        -12.0,
        0.0,
        36.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 8",
      "guid": "483e8ef5-71fc-4c39-bb20-872a873c7488",
      "position": [
        13.0,
        0.0,
        49.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 9",
      "guid": "121e2576-a2b7-4b29-ac44-5da3f18d394c",
      "position": [
        -13.0,
        0.0,
        48.5
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 25,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 10",
      "guid": "84ab7ccb-4f2b-400c-a9ec-c7624d21a23b",
      "position": [
        -20.0,
        0.0,
        42.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 11",
      "guid": "be3ac93d-0d77-40a3-a61b-6aa07f00725a",
      "position": [
        20.5,
        0.0,
        42.0
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 12",
      "guid": "ad5ea460-bc60-47ba-9c1e-980d9b8a7945",
      "position": [
        -7.0,
        0.0,
        35.2
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 13",
      "guid": "47cdad4f-d8b9-4b81-90b3-84fe6d17a135",
      "position": [
        7.5,
        0.0,
        35.4
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 14",
      "guid": "c3c75de0-8e3c-42ed-91c8-3cc9ed906531",
      "position": [
        -7.5,
        0.0,
        49.4
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Level 3 Places/Chest 15",
      "guid": "dd546c92-1e04-432b-bee0-e132ae6d1fc1",
      "position": [
        7.0,
        0.0,
        49.4
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 30,
      "collectedCoins": 0
    },
    {
      "path": "Chests/Chest 1",
      "guid": "48ea5300-b1b5-450a-9fa5-c39e2f8d7239",
      "position": [
        1.0,
        0.0,
        -3.2
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 0,
      "rewardCount": 30,
      "coinsCount": 10,
      "collectedCoins": 0
    },
    {
      "path": "Chests/Chest 2",
      "guid": "973fb9ab-2d6b-49ac-9b0b-f498059e343c",
      "position": [
        6.8,
        0.0,
        -6.2
      ],
      "active": true,
      "collected": false,
      "collecting": false,
      "rewardType": 1,
      "rewardCount": 20,
      "coinsCount": 5,
      "collectedCoins": 0
    }
  ],
  "tutorial": {
    "path": "Player/Hero",
    "isFirstLaunch": false,
    "running": false,
    "step": 0,
    "heroFrozen": false,
    "trash": {
      "material": "GarbageBag",
      "emission": false,
      "color": [
        0.0,
        0.0,
        0.0,
        1.0
      ]
    },
    "hint": false,
    "markedPlace": {
      "path": "Tutorial/Marked Place",
      "position": [
        -2.5,
        1.0,
        -1.5
      ],
      "min": [
        -3.4,
        0.0,
        -2.4
      ],
      "max": [
        -1.6,
        2.0,
        -0.6
      ],
      "marked": false
    },
    "shopPivot": [
      -3.0,
      0.0,
      3.4
    ],
    "shopRadius": 2.5,
    "bridgeCamera": false,
    "shopCamera": false,
    "bubble": {
      "path": "HUD/Canvas/SafeArea/Bubble",
      "active": false,
      "text": "",
      "typing": false,
      "rect": [
        179.2,
        150.0,
        921.6001,
        150.0
      ]
    }
  },
  "visitors": [
    {
      "path": "Level 1/Content/Visitors/Visitor 1",
      "position": [
        0.0,
        0.0,
        2.2347
      ],
      "target": "Level 1/Points/North",
      "state": "walking"
    },
    {
      "path": "Level 1/Content/Visitors/Visitor 2",
      "position": [
        -0.8417,
        0.0,
        0.3194
      ],
      "target": "Level 1/Points/Feeding Station",
      "state": "walking"
    },
    {
      "path": "Level 1/Content/Visitors/Visitor 3",
      "position": [
        2.7363,
        0.0,
        -3.103
      ],
      "target": "Level 1/Points/Sign",
      "state": "walking"
    },
    {
      "path": "Level 1/Content/Visitors/Visitor 4",
      "position": [
        0.0864,
        0.0,
        2.3278
      ],
      "target": "Level 1/Points/South East",
      "state": "walking"
    },
    {
      "path": "Level 2/Content/Visitors/Visitor 1",
      "position": [
        2.7537,
        0.0,
        20.9108
      ],
      "target": "Level 2/Points/East",
      "state": "walking"
    },
    {
      "path": "Level 2/Content/Visitors/Visitor 2",
      "position": [
        -3.1082,
        0.0,
        23.6725
      ],
      "target": "Level 2/Points/North West",
      "state": "walking"
    },
    {
      "path": "Level 2/Content/Visitors/Visitor 3",
      "position": [
        3.2,
        0.0,
        17.9249
      ],
      "target": "Level 2/Points/South East",
      "state": "walking"
    },
    {
      "path": "Level 2/Content/Visitors/Visitor 4",
      "position": [
        0.0918,
        0.0,
        22.9275
      ],
      "target": "Level 2/Points/Centre",
      "state": "walking"
    },
    {
      "path": "Level 3/Content/Visitors/Visitor 1",
      "position": [
        0.5,
        0.0,
        41.6
      ],
      "target": null,
      "state": "choosing"
    },
    {
      "path": "Level 3/Content/Visitors/Visitor 2",
      "position": [
        -3.0,
        0.0,
        42.4
      ],
      "target": null,
      "state": "choosing"
    },
    {
      "path": "Level 3/Content/Visitors/Visitor 3",
      "position": [
        3.2,
        0.0,
        41.2
      ],
      "target": null,
      "state": "choosing"
    },
    {
      "path": "Level 3/Content/Visitors/Visitor 4",
      "position": [
        0.2,
        0.0,
        46.2
      ],
      "target": null,
      "state": "choosing"
    }
  ],
  "worldControls": [],
  "zones": [
    {
      "path": "Junk/Grass 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Grass 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Grass 3",
      "type": "SingleJunkZone",
      "clean": true
    },
    {
      "path": "Junk/Grass 4",
      "type": "SingleJunkZone",
      "clean": true
    },
    {
      "path": "Junk/Grass 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Garbage 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Garbage 2",
      "type": "SingleJunkZone",
      "clean": true
    },
    {
      "path": "Junk/Garbage 3",
      "type": "SingleJunkZone",
      "clean": true
    },
    {
      "path": "Junk/Garbage 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Grass 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Garbage 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Crate 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Crate 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Crate 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk/Crate 4",
      "type": "SingleJunkZone",
      "clean": true
    },
    {
      "path": "Zones/East Yard",
      "type": "GroupJunkZone",
      "clean": true,
      "zones": [
        "Junk/Crate 4",
        "Junk/Garbage 2"
      ]
    },
    {
      "path": "Zones/West Yard",
      "type": "GroupJunkZone",
      "clean": true,
      "zones": [
        "Junk/Grass 3",
        "Junk/Grass 4",
        "Junk/Garbage 3"
      ]
    },
    {
      "path": "Junk 2/Litter 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Rock 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Tree 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Tree 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 23",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 24",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 25",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 26",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 27",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 28",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 29",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 30",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 31",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 32",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 33",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 34",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 35",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 36",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 37",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Rock 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 38",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 39",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 40",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Board 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 41",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 42",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 43",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 44",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 45",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 46",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 47",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 48",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Stone 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Branch 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 49",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 2/Litter 50",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 4",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 5",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 6",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 7",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 8",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 9",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 10",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 11",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 12",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 13",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Tree 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 14",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 15",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 23",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 24",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 25",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 16",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 17",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 26",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 18",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 27",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 28",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 19",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 23",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 20",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 29",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Tree 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 21",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Rock 1",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 22",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 23",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 23",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 24",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 24",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 25",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 25",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 30",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 24",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 26",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 31",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Rock 2",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 26",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 32",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 27",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 33",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 25",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 27",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Tree 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 28",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 26",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 28",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 29",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 27",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 30",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 31",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 29",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 30",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 34",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 28",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 35",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 32",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 31",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 36",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 32",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 33",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 33",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 34",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 34",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 37",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 35",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 38",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 29",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 39",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 36",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 30",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 31",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 32",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 40",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 33",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 41",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 37",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 34",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 42",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 35",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 36",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 35",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 37",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 36",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 43",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 44",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 37",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 45",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 46",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 47",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 38",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 38",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 39",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 39",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 48",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 40",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 49",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 50",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 38",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 39",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 51",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 52",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 53",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 41",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 54",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 40",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 55",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 56",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 57",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 58",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 59",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 40",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 41",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 60",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 42",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 41",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Rock 3",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 61",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 42",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 62",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 63",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 42",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 64",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Board 43",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Branch 43",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 65",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Litter 66",
      "type": "SingleJunkZone",
      "clean": null
    },
    {
      "path": "Junk 3/Stone 43",
      "type": "SingleJunkZone",
      "clean": null
    }
  ],
  "grownProps": [
    {
      "path": "Zones/East Yard/Props",
      "zone": "Zones/East Yard",
      "targets": [
        {
          "path": "Zones/East Yard/Props/Flower 1",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/East Yard/Props/Flower 2",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/East Yard/Props/Flower 3",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/East Yard/Props/Flower 4",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/East Yard/Props/Flower 5",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/East Yard/Props/Flower 6",
          "active": true,
          "scale": [
            1.2,
            1.2,
            1.2
          ]
        }
      ]
    },
    {
      "path": "Zones/West Yard/Props",
      "zone": "Zones/West Yard",
      "targets": [
        {
          "path": "Zones/West Yard/Props/Bush 1",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/West Yard/Props/Bush 2",
          "active": true,
          "scale": [
            0.8,
            0.8,
            0.8
          ]
        },
        {
          "path": "Zones/West Yard/Props/Flower 1",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/West Yard/Props/Flower 2",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        },
        {
          "path": "Zones/West Yard/Props/Flower 3",
          "active": true,
          "scale": [
            1.0,
            1.0,
            1.0
          ]
        }
      ]
    }
  ],
  "junkVisuals": [
    {
      "path": "Junk/Grass 1",
      "type": "GrassJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "grassScale": [
        1.0,
        1.0,
        1.0
      ],
      "leavesScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Grass 2",
      "type": "GrassJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "grassScale": [
        1.0,
        1.0,
        1.0
      ],
      "leavesScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Grass 3",
      "type": "GrassJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "grassScale": [
        1.0,
        1.0,
        1.0
      ],
      "leavesScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Grass 4",
      "type": "GrassJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "grassScale": [
        1.0,
        1.0,
        1.0
      ],
      "leavesScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Grass 5",
      "type": "GrassJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "grassScale": [
        1.0,
        1.0,
        1.0
      ],
      "leavesScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Garbage 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Garbage 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Garbage 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Garbage 4",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Grass 6",
      "type": "GrassJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "grassScale": [
        1.0,
        1.0,
        1.0
      ],
      "leavesScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Garbage 5",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk/Crate 1",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk/Crate 1/Model/Pieces/Slat Front",
          "active": false,
          "attached": true,
          "position": [
            -2.0,
            0.45,
            5.97
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Slat Left",
          "active": false,
          "attached": true,
          "position": [
            -2.47,
            0.45,
            5.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Lid",
          "active": false,
          "attached": true,
          "position": [
            -2.0,
            0.86,
            5.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Slat Back",
          "active": false,
          "attached": true,
          "position": [
            -2.0,
            0.45,
            5.03
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Slat Right",
          "active": false,
          "attached": true,
          "position": [
            -1.53,
            0.45,
            5.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Front",
          "active": false,
          "attached": true,
          "position": [
            -2.0,
            0.45,
            5.91
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Left",
          "active": false,
          "attached": true,
          "position": [
            -2.41,
            0.45,
            5.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Back",
          "active": false,
          "attached": true,
          "position": [
            -2.0,
            0.45,
            5.09
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Right",
          "active": false,
          "attached": true,
          "position": [
            -1.59,
            0.45,
            5.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 1/Model/Pieces/Bottom",
          "active": false,
          "attached": true,
          "position": [
            -2.0,
            0.04,
            5.5
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk/Crate 2",
      "type": "ChunkablyJunk",
      "dirt": 0.6667,
      "cleaningEffect": true,
      "shaking": true,
      "brokenOpen": true,
      "pieces": [
        {
          "path": "Slat Front",
          "active": true,
          "attached": false,
          "position": [
            6.3424,
            0.06,
            5.6184
          ],
          "scale": 1.0
        },
        {
          "path": "Slat Left",
          "active": true,
          "attached": false,
          "position": [
            4.1419,
            0.025,
            7.4296
          ],
          "scale": 1.0
        },
        {
          "path": "Lid",
          "active": true,
          "attached": false,
          "position": [
            4.911,
            0.0395,
            2.1332
          ],
          "scale": 1.0
        },
        {
          "path": "Slat Back",
          "active": true,
          "attached": false,
          "position": [
            5.3173,
            0.4601,
            4.2665
          ],
          "scale": 1.0
        },
        {
          "path": "Slat Right",
          "active": true,
          "attached": false,
          "position": [
            6.8852,
            0.4761,
            5.6461
          ],
          "scale": 1.0
        },
        {
          "path": "Front",
          "active": true,
          "attached": false,
          "position": [
            5.3356,
            0.5052,
            5.7027
          ],
          "scale": 1.0
        },
        {
          "path": "Left",
          "active": true,
          "attached": false,
          "position": [
            6.1126,
            0.4996,
            5.2344
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 2/Model/Pieces/Back",
          "active": true,
          "attached": true,
          "position": [
            5.9917,
            0.4532,
            4.5936
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 2/Model/Pieces/Right",
          "active": true,
          "attached": true,
          "position": [
            6.4134,
            0.4468,
            4.9915
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 2/Model/Pieces/Bottom",
          "active": true,
          "attached": true,
          "position": [
            6.0003,
            0.04,
            5.0003
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk/Crate 3",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk/Crate 3/Model/Pieces/Slat Front",
          "active": false,
          "attached": true,
          "position": [
            -6.5,
            0.45,
            -4.03
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Slat Left",
          "active": false,
          "attached": true,
          "position": [
            -6.97,
            0.45,
            -4.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Lid",
          "active": false,
          "attached": true,
          "position": [
            -6.5,
            0.86,
            -4.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Slat Back",
          "active": false,
          "attached": true,
          "position": [
            -6.5,
            0.45,
            -4.97
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Slat Right",
          "active": false,
          "attached": true,
          "position": [
            -6.03,
            0.45,
            -4.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Front",
          "active": false,
          "attached": true,
          "position": [
            -6.5,
            0.45,
            -4.09
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Left",
          "active": false,
          "attached": true,
          "position": [
            -6.91,
            0.45,
            -4.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Back",
          "active": false,
          "attached": true,
          "position": [
            -6.5,
            0.45,
            -4.91
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Right",
          "active": false,
          "attached": true,
          "position": [
            -6.09,
            0.45,
            -4.5
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 3/Model/Pieces/Bottom",
          "active": false,
          "attached": true,
          "position": [
            -6.5,
            0.04,
            -4.5
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk/Crate 4",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk/Crate 4/Model/Pieces/Slat Front",
          "active": false,
          "attached": true,
          "position": [
            4.0,
            0.45,
            -3.53
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Slat Left",
          "active": false,
          "attached": true,
          "position": [
            3.53,
            0.45,
            -4.0
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Lid",
          "active": false,
          "attached": true,
          "position": [
            4.0,
            0.86,
            -4.0
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Slat Back",
          "active": false,
          "attached": true,
          "position": [
            4.0,
            0.45,
            -4.47
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Slat Right",
          "active": false,
          "attached": true,
          "position": [
            4.47,
            0.45,
            -4.0
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Front",
          "active": false,
          "attached": true,
          "position": [
            4.0,
            0.45,
            -3.59
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Left",
          "active": false,
          "attached": true,
          "position": [
            3.59,
            0.45,
            -4.0
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Back",
          "active": false,
          "attached": true,
          "position": [
            4.0,
            0.45,
            -4.41
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Right",
          "active": false,
          "attached": true,
          "position": [
            4.41,
            0.45,
            -4.0
          ],
          "scale": 1.0
        },
        {
          "path": "Junk/Crate 4/Model/Pieces/Bottom",
          "active": false,
          "attached": true,
          "position": [
            4.0,
            0.04,
            -4.0
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Litter 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Rock 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 1",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 1/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -2.7616,
            0.036,
            14.1691
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 1/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -2.7282,
            0.108,
            13.9897
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 1/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -2.6102,
            0.18,
            13.8411
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 1/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -2.6959,
            0.252,
            13.9887
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Litter 4",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Tree 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Tree 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 2",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 2/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -5.7621,
            0.036,
            14.5843
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 2/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -5.8807,
            0.108,
            14.723
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 2/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -6.0572,
            0.18,
            14.7927
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 2/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -5.9092,
            0.252,
            14.7077
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Litter 5",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 6",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 7",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 3",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 3/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            11.22,
            0.036,
            15.7
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 3/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            11.4,
            0.108,
            15.67
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 3/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            11.58,
            0.18,
            15.73
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 3/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            11.412,
            0.252,
            15.7
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Branch 4",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 8",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 5",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 6",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 9",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 7",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 10",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 4",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 4/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -15.5621,
            0.036,
            17.0157
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 4/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -15.7193,
            0.108,
            16.923
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 4/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -15.8186,
            0.18,
            16.7613
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 4/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -15.7092,
            0.252,
            16.8923
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Branch 8",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 5",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 5/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -1.8559,
            0.036,
            17.19
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 5/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -1.715,
            0.108,
            17.074
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 5/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -1.5291,
            0.18,
            17.036
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 5/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -1.6896,
            0.252,
            17.094
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Board 6",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 6/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -8.3739,
            0.036,
            17.3534
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 6/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -8.1922,
            0.108,
            17.371
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 6/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -8.0339,
            0.18,
            17.4756
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 6/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -8.1884,
            0.252,
            17.4031
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Branch 9",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 10",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 11",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 7",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 7/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            18.1616,
            0.036,
            17.9691
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 7/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            18.0718,
            0.108,
            17.8103
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 7/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            18.0666,
            0.18,
            17.6206
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 7/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            18.0959,
            0.252,
            17.7887
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Litter 12",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 13",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 11",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 8",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 8/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            15.8691,
            0.036,
            18.2616
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 8/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            15.6897,
            0.108,
            18.2282
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 8/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            15.5411,
            0.18,
            18.1102
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 8/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            15.6887,
            0.252,
            18.1959
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Stone 4",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 5",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 6",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 14",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 7",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 9",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 9/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -16.2631,
            0.036,
            19.0761
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 9/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -16.1127,
            0.108,
            18.9728
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 9/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -15.9242,
            0.18,
            18.9511
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 9/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -16.0891,
            0.252,
            18.9949
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Stone 8",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 15",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 16",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 17",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 18",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 19",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 9",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 12",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 10",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 20",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 21",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 22",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 10",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 10/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -14.2843,
            0.036,
            20.8379
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 10/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -14.423,
            0.108,
            20.7193
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 10/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -14.4927,
            0.18,
            20.5428
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 10/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -14.4077,
            0.252,
            20.6908
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Branch 13",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 23",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 24",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 11",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 25",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 26",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 12",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 27",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 11",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 11/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            5.9761,
            0.036,
            21.9369
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 11/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            5.9272,
            0.108,
            22.1127
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 11/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            5.7967,
            0.18,
            22.2505
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 11/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            5.8949,
            0.252,
            22.1109
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Board 12",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 12/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            15.4843,
            0.036,
            22.0621
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 12/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            15.623,
            0.108,
            22.1807
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 12/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            15.6927,
            0.18,
            22.3572
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 12/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            15.6077,
            0.252,
            22.2092
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Branch 14",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 28",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 29",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 30",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 31",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 15",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 32",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 13",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 33",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 34",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 14",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 15",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 16",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 35",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 36",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 13",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 13/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -11.9,
            0.036,
            23.92
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 13/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -11.87,
            0.108,
            24.1
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 13/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -11.93,
            0.18,
            24.28
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 13/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -11.9,
            0.252,
            24.112
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Board 14",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 14/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            9.4466,
            0.036,
            23.9261
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 14/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            9.429,
            0.108,
            24.1078
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 14/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            9.3244,
            0.18,
            24.2661
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 14/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            9.3969,
            0.252,
            24.1116
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Board 15",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 15/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -15.6273,
            0.036,
            24.1727
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 15/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -15.4788,
            0.108,
            24.2788
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 15/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -15.3939,
            0.18,
            24.4485
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 15/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -15.4915,
            0.252,
            24.3085
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Stone 16",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 16",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 16/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -2.2621,
            0.036,
            24.4843
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 16/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -2.3807,
            0.108,
            24.623
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 16/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -2.5572,
            0.18,
            24.6927
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 16/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -2.4092,
            0.252,
            24.6077
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Litter 37",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Rock 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 38",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 17",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 17",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 17/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            17.3474,
            0.036,
            24.6968
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 17/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            17.2172,
            0.108,
            24.8246
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 17/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            17.0353,
            0.18,
            24.8787
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 17/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            17.1902,
            0.252,
            24.8069
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Board 18",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 18/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            12.3032,
            0.036,
            24.6526
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 18/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            12.2246,
            0.108,
            24.8172
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 18/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            12.0722,
            0.18,
            24.9302
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 18/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            12.1931,
            0.252,
            24.8098
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Board 19",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 19/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            7.99,
            0.036,
            25.2559
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 19/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            7.874,
            0.108,
            25.115
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 19/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            7.836,
            0.18,
            24.9291
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 19/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            7.894,
            0.252,
            25.0896
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Stone 18",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 20",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 20/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            15.7239,
            0.036,
            25.6631
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 20/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            15.7728,
            0.108,
            25.4873
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 20/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            15.9033,
            0.18,
            25.3495
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 20/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            15.8051,
            0.252,
            25.4891
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Litter 39",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 21",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 21/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            1.0761,
            0.036,
            25.5369
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 21/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            1.0272,
            0.108,
            25.7127
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 21/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            0.8967,
            0.18,
            25.8505
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 21/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            0.9949,
            0.252,
            25.7109
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Litter 40",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Board 22",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 2/Board 22/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            9.8207,
            0.036,
            25.8157
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 22/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            9.9974,
            0.108,
            25.7701
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 22/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            10.1819,
            0.18,
            25.8142
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 2/Board 22/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            10.012,
            0.252,
            25.799
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 2/Branch 17",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 41",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 42",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 18",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 43",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 19",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 44",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 20",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 21",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 45",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 46",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 47",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 19",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 48",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Stone 22",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 20",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 21",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Branch 22",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 49",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 2/Litter 50",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 1",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 1/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            12.2559,
            0.036,
            34.99
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 1/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            12.085,
            0.108,
            34.926
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 1/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            11.9591,
            0.18,
            34.784
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 1/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            12.0896,
            0.252,
            34.894
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 2",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 2/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            16.6157,
            0.036,
            34.8207
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 2/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            16.6299,
            0.108,
            35.0026
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 2/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            16.5544,
            0.18,
            35.1767
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 2/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            16.599,
            0.252,
            35.012
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Stone 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 3",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 3/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -18.61,
            0.036,
            35.2559
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 3/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -18.726,
            0.108,
            35.115
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 3/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -18.764,
            0.18,
            34.9291
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 3/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -18.706,
            0.252,
            35.0896
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 4",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 4/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            10.6773,
            0.036,
            35.2313
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 4/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            10.4948,
            0.108,
            35.2295
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 4/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            10.3279,
            0.18,
            35.1392
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 4/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            10.4882,
            0.252,
            35.1979
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 5",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 5/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -8.8,
            0.036,
            35.02
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 5/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -8.77,
            0.108,
            35.2
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 5/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -8.83,
            0.18,
            35.38
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 5/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -8.8,
            0.252,
            35.212
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Stone 4",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 5",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 6",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 4",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 4",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 5",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 5",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 6",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 6",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 7",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 7",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 8",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 6",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 6/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -18.5441,
            0.036,
            36.41
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 6/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -18.685,
            0.108,
            36.526
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 6/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -18.8709,
            0.18,
            36.564
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 6/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -18.7104,
            0.252,
            36.506
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Stone 7",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 8",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 7",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 7/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            9.9261,
            0.036,
            36.8534
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 7/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            10.1078,
            0.108,
            36.871
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 7/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            10.2661,
            0.18,
            36.9756
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 7/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            10.1116,
            0.252,
            36.9031
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 9",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 8",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 8/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            7.8631,
            0.036,
            37.2761
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 8/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            7.6873,
            0.108,
            37.2272
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 8/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            7.5495,
            0.18,
            37.0967
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 8/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            7.6891,
            0.252,
            37.1949
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 10",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 9",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 9/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -20.8157,
            0.036,
            37.1621
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 9/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -20.677,
            0.108,
            37.2807
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 9/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -20.6073,
            0.18,
            37.4572
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 9/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -20.6923,
            0.252,
            37.3092
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 11",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 9",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 8",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 9",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 10",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 10",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 11",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 12",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 10",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 10/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            14.8474,
            0.036,
            37.8968
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 10/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            14.7172,
            0.108,
            38.0246
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 10/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            14.5353,
            0.18,
            38.0787
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 10/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            14.6902,
            0.252,
            38.0069
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 11",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 11/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            23.9441,
            0.036,
            38.09
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 11/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            24.085,
            0.108,
            37.974
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 11/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            24.2709,
            0.18,
            37.936
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 11/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            24.1104,
            0.252,
            37.994
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 12",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 13",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 12",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 12/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            18.8621,
            0.036,
            38.1843
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 12/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            19.0193,
            0.108,
            38.277
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 12/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            19.1186,
            0.18,
            38.4387
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 12/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            19.0092,
            0.252,
            38.3077
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 13",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 13/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -23.9843,
            0.036,
            38.2621
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 13/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -24.077,
            0.108,
            38.4193
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 13/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -24.2387,
            0.18,
            38.5186
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 13/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -24.1077,
            0.252,
            38.4092
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Stone 13",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 11",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 12",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 14",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 15",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 14",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 14/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -20.2384,
            0.036,
            38.5309
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 14/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -20.2718,
            0.108,
            38.7103
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 14/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -20.3898,
            0.18,
            38.8589
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 14/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -20.3041,
            0.252,
            38.7113
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 13",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Tree 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 14",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 14",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 15",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 16",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 16",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 15",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 17",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 17",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 18",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 19",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 18",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 15",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 15/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -7.1773,
            0.036,
            39.7313
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 15/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -7.0052,
            0.108,
            39.6705
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 15/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -6.8175,
            0.18,
            39.6983
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 15/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -6.9882,
            0.252,
            39.6979
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 19",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 20",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 21",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 16",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 16/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -12.6309,
            0.036,
            40.1616
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 16/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -12.8103,
            0.108,
            40.1282
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 16/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -12.9589,
            0.18,
            40.0102
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 16/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -12.8113,
            0.252,
            40.0959
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 22",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 23",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 24",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 20",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 17",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 17/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -23.9474,
            0.036,
            40.3968
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 17/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -23.7828,
            0.108,
            40.4754
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 17/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -23.6698,
            0.18,
            40.6278
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 17/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -23.7902,
            0.252,
            40.5069
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 25",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 16",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 17",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 26",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 18",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 18",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 18/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -18.4843,
            0.036,
            41.0379
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 18/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -18.623,
            0.108,
            40.9193
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 18/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -18.6927,
            0.18,
            40.7428
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 18/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -18.6077,
            0.252,
            40.8908
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 19",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 19/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -11.5843,
            0.036,
            41.0379
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 19/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -11.723,
            0.108,
            40.9193
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 19/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -11.7927,
            0.18,
            40.7428
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 19/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -11.7077,
            0.252,
            40.8908
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 27",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 28",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 20",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 20/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            21.9227,
            0.036,
            40.8687
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 20/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            22.1052,
            0.108,
            40.8705
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 20/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            22.2721,
            0.18,
            40.9608
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 20/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            22.1118,
            0.252,
            40.9021
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 21",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 21/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            6.4843,
            0.036,
            40.8621
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 21/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            6.623,
            0.108,
            40.9807
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 21/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            6.6927,
            0.18,
            41.1572
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 21/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            6.6077,
            0.252,
            41.0092
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 19",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 22",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 22/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -14.1616,
            0.036,
            41.2691
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 22/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -14.1282,
            0.108,
            41.0897
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 22/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -14.0102,
            0.18,
            40.9411
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 22/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -14.0959,
            0.252,
            41.0887
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 23",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 23/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -21.8739,
            0.036,
            41.1534
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 23/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -21.6922,
            0.108,
            41.171
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 23/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -21.5339,
            0.18,
            41.2756
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 23/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -21.6884,
            0.252,
            41.2031
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Stone 21",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 20",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 29",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Tree 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 21",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Rock 1",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 22",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 22",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 23",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 23",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 24",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 24",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 25",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 25",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 30",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 24",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 24/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -21.8273,
            0.036,
            42.8273
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 24/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -21.7212,
            0.108,
            42.6788
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 24/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -21.5515,
            0.18,
            42.5939
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 24/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -21.6915,
            0.252,
            42.6915
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Stone 26",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 31",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Rock 2",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 26",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 32",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 27",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 33",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 25",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 25/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -11.2032,
            0.036,
            43.1526
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 25/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -11.0754,
            0.108,
            43.2828
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 25/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -11.0213,
            0.18,
            43.4647
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 25/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -11.0931,
            0.252,
            43.3098
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 27",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Tree 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 28",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 26",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 26/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -8.3793,
            0.036,
            43.5843
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 26/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -8.1974,
            0.108,
            43.5701
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 26/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -8.0233,
            0.18,
            43.6456
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 26/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -8.188,
            0.252,
            43.601
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Stone 28",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 29",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 27",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 27/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -15.1559,
            0.036,
            44.09
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 27/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -15.015,
            0.108,
            43.974
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 27/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -14.8291,
            0.18,
            43.936
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 27/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -14.9896,
            0.252,
            43.994
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 30",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 31",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 29",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 30",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 34",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 28",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 28/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -1.7441,
            0.036,
            44.11
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 28/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -1.885,
            0.108,
            44.226
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 28/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -2.0709,
            0.18,
            44.264
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 28/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -1.9104,
            0.252,
            44.206
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 35",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 32",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 31",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 36",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 32",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 33",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 33",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 34",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 34",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 37",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 35",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 38",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 29",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 29/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            1.2621,
            0.036,
            45.0843
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 29/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            1.4193,
            0.108,
            45.177
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 29/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            1.5186,
            0.18,
            45.3387
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 29/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            1.4092,
            0.252,
            45.2077
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 39",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 36",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 30",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 30/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -16.1384,
            0.036,
            45.7691
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 30/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -16.2282,
            0.108,
            45.6103
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 30/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -16.2334,
            0.18,
            45.4206
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 30/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -16.2041,
            0.252,
            45.5887
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 31",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 31/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -8.0441,
            0.036,
            45.69
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 31/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -8.215,
            0.108,
            45.626
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 31/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -8.3409,
            0.18,
            45.484
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 31/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -8.2104,
            0.252,
            45.594
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 32",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 32/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -1.8441,
            0.036,
            45.69
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 32/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -2.015,
            0.108,
            45.626
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 32/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -2.1409,
            0.18,
            45.484
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 32/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -2.0104,
            0.252,
            45.594
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 40",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 33",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 33/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -12.0157,
            0.036,
            45.8379
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 33/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -11.923,
            0.108,
            45.6807
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 33/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -11.7613,
            0.18,
            45.5814
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 33/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -11.8923,
            0.252,
            45.6908
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 41",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 37",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 34",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 34/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -0.0793,
            0.036,
            45.9157
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 34/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            0.0974,
            0.108,
            45.8701
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 34/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            0.2819,
            0.18,
            45.9142
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 34/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            0.112,
            0.252,
            45.899
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 42",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 35",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 36",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 35",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 35/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            22.0793,
            0.036,
            46.0157
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 35/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            21.8974,
            0.108,
            46.0299
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 35/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            21.7233,
            0.18,
            45.9544
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 35/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            21.888,
            0.252,
            45.999
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 37",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 36",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 36/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            10.6369,
            0.036,
            46.2239
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 36/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            10.8127,
            0.108,
            46.2728
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 36/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            10.9505,
            0.18,
            46.4033
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 36/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            10.8109,
            0.252,
            46.3051
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 43",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 44",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 37",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 37/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            1.6761,
            0.036,
            46.4369
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 37/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            1.6272,
            0.108,
            46.6127
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 37/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            1.4967,
            0.18,
            46.7505
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 37/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            1.5949,
            0.252,
            46.6109
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 45",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 46",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 47",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 38",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 38",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 39",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 39",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 48",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 40",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 49",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 50",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 38",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 38/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            17.3207,
            0.036,
            47.1843
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 38/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            17.5026,
            0.108,
            47.1701
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 38/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            17.6767,
            0.18,
            47.2456
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 38/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            17.512,
            0.252,
            47.201
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Board 39",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 39/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -9.5559,
            0.036,
            47.21
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 39/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -9.385,
            0.108,
            47.274
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 39/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -9.2591,
            0.18,
            47.416
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 39/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -9.3896,
            0.252,
            47.306
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 51",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 52",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 53",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 41",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 54",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 40",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 40/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            3.5526,
            0.036,
            47.7968
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 40/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            3.7172,
            0.108,
            47.8754
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 40/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            3.8302,
            0.18,
            48.0278
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 40/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            3.7098,
            0.252,
            47.9069
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 55",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 56",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 57",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 58",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 59",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 40",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 41",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 60",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 42",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 41",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 41/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            -2.5559,
            0.036,
            49.09
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 41/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            -2.415,
            0.108,
            48.974
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 41/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            -2.2291,
            0.18,
            48.936
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 41/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            -2.3896,
            0.252,
            48.994
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Rock 3",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 61",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Branch 42",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 62",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 63",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 42",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 42/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            11.0466,
            0.036,
            48.9261
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 42/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            11.029,
            0.108,
            49.1078
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 42/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            10.9244,
            0.18,
            49.2661
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 42/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            10.9969,
            0.252,
            49.1116
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Litter 64",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Board 43",
      "type": "ChunkablyJunk",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "brokenOpen": false,
      "pieces": [
        {
          "path": "Junk 3/Board 43/Model/Pieces/Plank 1",
          "active": false,
          "attached": true,
          "position": [
            16.7474,
            0.036,
            49.0968
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 43/Model/Pieces/Plank 2",
          "active": false,
          "attached": true,
          "position": [
            16.6172,
            0.108,
            49.2246
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 43/Model/Pieces/Plank 3",
          "active": false,
          "attached": true,
          "position": [
            16.4353,
            0.18,
            49.2787
          ],
          "scale": 1.0
        },
        {
          "path": "Junk 3/Board 43/Model/Pieces/Plank 4",
          "active": false,
          "attached": true,
          "position": [
            16.5902,
            0.252,
            49.2069
          ],
          "scale": 1.0
        }
      ]
    },
    {
      "path": "Junk 3/Branch 43",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 65",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Litter 66",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    },
    {
      "path": "Junk 3/Stone 43",
      "type": "GarbageJunkAnimation",
      "dirt": 0.0,
      "cleaningEffect": false,
      "shaking": false,
      "garbageScale": [
        1.0,
        1.0,
        1.0
      ]
    }
  ],
  "workBars": [
    {
      "path": "Junk/Grass 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        3.5,
        0.0,
        0.0
      ]
    },
    {
      "path": "Junk/Grass 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        4.5,
        0.0,
        2.5
      ]
    },
    {
      "path": "Junk/Grass 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -3.5,
        0.0,
        1.5
      ]
    },
    {
      "path": "Junk/Grass 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -5.0,
        0.0,
        4.0
      ]
    },
    {
      "path": "Junk/Grass 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.0,
        0.0,
        5.5
      ]
    },
    {
      "path": "Junk/Garbage 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -3.0,
        0.0,
        -2.5
      ]
    },
    {
      "path": "Junk/Garbage 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        5.5,
        0.0,
        -1.5
      ]
    },
    {
      "path": "Junk/Garbage 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -6.0,
        0.0,
        1.0
      ]
    },
    {
      "path": "Junk/Garbage 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.0,
        0.0,
        7.0
      ]
    },
    {
      "path": "Junk/Grass 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -6.0,
        0.0,
        7.0
      ]
    },
    {
      "path": "Junk/Garbage 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        4.5,
        0.0,
        7.0
      ]
    },
    {
      "path": "Junk/Crate 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.0,
        0.0,
        5.5
      ]
    },
    {
      "path": "Junk/Crate 2/Work Bar",
      "shown": true,
      "filled": 0.6667,
      "position": [
        6.0,
        2.5,
        5.0
      ]
    },
    {
      "path": "Junk/Crate 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -6.5,
        0.0,
        -4.5
      ]
    },
    {
      "path": "Junk/Crate 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        4.0,
        0.0,
        -4.0
      ]
    },
    {
      "path": "Junk 2/Litter 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.6,
        0.0,
        13.7
      ]
    },
    {
      "path": "Junk 2/Litter 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.1,
        0.0,
        13.7
      ]
    },
    {
      "path": "Junk 2/Branch 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.5,
        0.0,
        13.7
      ]
    },
    {
      "path": "Junk 2/Rock 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.8,
        0.0,
        13.8
      ]
    },
    {
      "path": "Junk 2/Stone 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.6,
        0.0,
        13.9
      ]
    },
    {
      "path": "Junk 2/Litter 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.0,
        0.0,
        13.9
      ]
    },
    {
      "path": "Junk 2/Branch 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.8,
        0.0,
        14.0
      ]
    },
    {
      "path": "Junk 2/Board 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.7,
        0.0,
        14.0
      ]
    },
    {
      "path": "Junk 2/Litter 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.0,
        0.0,
        14.1
      ]
    },
    {
      "path": "Junk 2/Tree 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        3.8,
        0.0,
        14.4
      ]
    },
    {
      "path": "Junk 2/Branch 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        5.4,
        0.0,
        14.6
      ]
    },
    {
      "path": "Junk 2/Tree 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.8,
        0.0,
        14.7
      ]
    },
    {
      "path": "Junk 2/Board 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -5.9,
        0.0,
        14.7
      ]
    },
    {
      "path": "Junk 2/Litter 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.7,
        0.0,
        14.8
      ]
    },
    {
      "path": "Junk 2/Litter 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -4.2,
        0.0,
        15.2
      ]
    },
    {
      "path": "Junk 2/Litter 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.3,
        0.0,
        15.2
      ]
    },
    {
      "path": "Junk 2/Board 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.4,
        0.0,
        15.7
      ]
    },
    {
      "path": "Junk 2/Branch 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.3,
        0.0,
        15.7
      ]
    },
    {
      "path": "Junk 2/Litter 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.1,
        0.0,
        15.8
      ]
    },
    {
      "path": "Junk 2/Branch 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.2,
        0.0,
        16.0
      ]
    },
    {
      "path": "Junk 2/Branch 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.5,
        0.0,
        16.1
      ]
    },
    {
      "path": "Junk 2/Stone 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.4,
        0.0,
        16.2
      ]
    },
    {
      "path": "Junk 2/Litter 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.2,
        0.0,
        16.3
      ]
    },
    {
      "path": "Junk 2/Branch 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.2,
        0.0,
        16.4
      ]
    },
    {
      "path": "Junk 2/Litter 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.7,
        0.0,
        16.9
      ]
    },
    {
      "path": "Junk 2/Board 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.7,
        0.0,
        16.9
      ]
    },
    {
      "path": "Junk 2/Branch 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.9,
        0.0,
        16.9
      ]
    },
    {
      "path": "Junk 2/Stone 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.7,
        0.0,
        17.0
      ]
    },
    {
      "path": "Junk 2/Board 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.7,
        0.0,
        17.1
      ]
    },
    {
      "path": "Junk 2/Board 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.2,
        0.0,
        17.4
      ]
    },
    {
      "path": "Junk 2/Branch 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -12.7,
        0.0,
        17.5
      ]
    },
    {
      "path": "Junk 2/Branch 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -10.7,
        0.0,
        17.7
      ]
    },
    {
      "path": "Junk 2/Litter 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.0,
        0.0,
        17.7
      ]
    },
    {
      "path": "Junk 2/Board 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.1,
        0.0,
        17.8
      ]
    },
    {
      "path": "Junk 2/Litter 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.5,
        0.0,
        17.9
      ]
    },
    {
      "path": "Junk 2/Litter 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.2,
        0.0,
        18.0
      ]
    },
    {
      "path": "Junk 2/Branch 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.8,
        0.0,
        18.2
      ]
    },
    {
      "path": "Junk 2/Board 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.7,
        0.0,
        18.2
      ]
    },
    {
      "path": "Junk 2/Stone 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        0.9,
        0.0,
        18.2
      ]
    },
    {
      "path": "Junk 2/Stone 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.4,
        0.0,
        18.5
      ]
    },
    {
      "path": "Junk 2/Stone 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -0.7,
        0.0,
        18.6
      ]
    },
    {
      "path": "Junk 2/Litter 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.5,
        0.0,
        18.7
      ]
    },
    {
      "path": "Junk 2/Stone 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.2,
        0.0,
        18.9
      ]
    },
    {
      "path": "Junk 2/Board 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.1,
        0.0,
        19.0
      ]
    },
    {
      "path": "Junk 2/Stone 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -7.5,
        0.0,
        19.0
      ]
    },
    {
      "path": "Junk 2/Litter 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -3.0,
        0.0,
        19.1
      ]
    },
    {
      "path": "Junk 2/Litter 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -10.8,
        0.0,
        19.3
      ]
    },
    {
      "path": "Junk 2/Litter 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -12.7,
        0.0,
        19.3
      ]
    },
    {
      "path": "Junk 2/Litter 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.1,
        0.0,
        19.4
      ]
    },
    {
      "path": "Junk 2/Litter 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.6,
        0.0,
        19.7
      ]
    },
    {
      "path": "Junk 2/Stone 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        4.2,
        0.0,
        19.9
      ]
    },
    {
      "path": "Junk 2/Branch 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        8.7,
        0.0,
        20.0
      ]
    },
    {
      "path": "Junk 2/Stone 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        17.9,
        0.0,
        20.0
      ]
    },
    {
      "path": "Junk 2/Litter 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -6.3,
        0.0,
        20.1
      ]
    },
    {
      "path": "Junk 2/Litter 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.9,
        0.0,
        20.3
      ]
    },
    {
      "path": "Junk 2/Litter 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        6.2,
        0.0,
        20.3
      ]
    },
    {
      "path": "Junk 2/Board 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.4,
        0.0,
        20.7
      ]
    },
    {
      "path": "Junk 2/Branch 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -7.8,
        0.0,
        20.8
      ]
    },
    {
      "path": "Junk 2/Litter 23/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -5.0,
        0.0,
        21.0
      ]
    },
    {
      "path": "Junk 2/Litter 24/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.1,
        0.0,
        21.2
      ]
    },
    {
      "path": "Junk 2/Stone 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.2,
        0.0,
        21.3
      ]
    },
    {
      "path": "Junk 2/Litter 25/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.7,
        0.0,
        21.4
      ]
    },
    {
      "path": "Junk 2/Litter 26/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.9,
        0.0,
        21.6
      ]
    },
    {
      "path": "Junk 2/Stone 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.8,
        0.0,
        21.8
      ]
    },
    {
      "path": "Junk 2/Litter 27/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -6.7,
        0.0,
        21.8
      ]
    },
    {
      "path": "Junk 2/Board 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        5.9,
        0.0,
        22.1
      ]
    },
    {
      "path": "Junk 2/Board 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.6,
        0.0,
        22.2
      ]
    },
    {
      "path": "Junk 2/Branch 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -3.3,
        0.0,
        22.3
      ]
    },
    {
      "path": "Junk 2/Litter 28/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        8.1,
        0.0,
        22.3
      ]
    },
    {
      "path": "Junk 2/Litter 29/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        4.4,
        0.0,
        22.4
      ]
    },
    {
      "path": "Junk 2/Litter 30/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.1,
        0.0,
        22.5
      ]
    },
    {
      "path": "Junk 2/Litter 31/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.8,
        0.0,
        22.7
      ]
    },
    {
      "path": "Junk 2/Branch 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.4,
        0.0,
        22.7
      ]
    },
    {
      "path": "Junk 2/Litter 32/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.2,
        0.0,
        22.7
      ]
    },
    {
      "path": "Junk 2/Stone 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.6,
        0.0,
        22.8
      ]
    },
    {
      "path": "Junk 2/Litter 33/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.5,
        0.0,
        22.9
      ]
    },
    {
      "path": "Junk 2/Litter 34/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.6,
        0.0,
        22.9
      ]
    },
    {
      "path": "Junk 2/Stone 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -7.3,
        0.0,
        23.2
      ]
    },
    {
      "path": "Junk 2/Stone 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.5,
        0.0,
        23.3
      ]
    },
    {
      "path": "Junk 2/Branch 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -0.3,
        0.0,
        23.6
      ]
    },
    {
      "path": "Junk 2/Litter 35/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.0,
        0.0,
        23.7
      ]
    },
    {
      "path": "Junk 2/Litter 36/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.5,
        0.0,
        23.9
      ]
    },
    {
      "path": "Junk 2/Board 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.9,
        0.0,
        24.1
      ]
    },
    {
      "path": "Junk 2/Board 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.4,
        0.0,
        24.1
      ]
    },
    {
      "path": "Junk 2/Board 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.5,
        0.0,
        24.3
      ]
    },
    {
      "path": "Junk 2/Stone 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.5,
        0.0,
        24.4
      ]
    },
    {
      "path": "Junk 2/Board 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.4,
        0.0,
        24.6
      ]
    },
    {
      "path": "Junk 2/Litter 37/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.4,
        0.0,
        24.6
      ]
    },
    {
      "path": "Junk 2/Rock 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.5,
        0.0,
        24.7
      ]
    },
    {
      "path": "Junk 2/Litter 38/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -10.1,
        0.0,
        24.8
      ]
    },
    {
      "path": "Junk 2/Stone 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.5,
        0.0,
        24.8
      ]
    },
    {
      "path": "Junk 2/Board 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        17.2,
        0.0,
        24.8
      ]
    },
    {
      "path": "Junk 2/Board 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.2,
        0.0,
        24.8
      ]
    },
    {
      "path": "Junk 2/Board 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.9,
        0.0,
        25.1
      ]
    },
    {
      "path": "Junk 2/Stone 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -0.3,
        0.0,
        25.1
      ]
    },
    {
      "path": "Junk 2/Board 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.8,
        0.0,
        25.5
      ]
    },
    {
      "path": "Junk 2/Litter 39/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.2,
        0.0,
        25.7
      ]
    },
    {
      "path": "Junk 2/Board 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.0,
        0.0,
        25.7
      ]
    },
    {
      "path": "Junk 2/Litter 40/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.5,
        0.0,
        25.7
      ]
    },
    {
      "path": "Junk 2/Board 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.0,
        0.0,
        25.8
      ]
    },
    {
      "path": "Junk 2/Branch 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.4,
        0.0,
        26.0
      ]
    },
    {
      "path": "Junk 2/Litter 41/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.4,
        0.0,
        26.2
      ]
    },
    {
      "path": "Junk 2/Litter 42/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.4,
        0.0,
        26.2
      ]
    },
    {
      "path": "Junk 2/Branch 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -6.8,
        0.0,
        26.4
      ]
    },
    {
      "path": "Junk 2/Litter 43/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        17.9,
        0.0,
        26.5
      ]
    },
    {
      "path": "Junk 2/Stone 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.5,
        0.0,
        26.5
      ]
    },
    {
      "path": "Junk 2/Litter 44/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.6,
        0.0,
        26.6
      ]
    },
    {
      "path": "Junk 2/Stone 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.0,
        0.0,
        26.7
      ]
    },
    {
      "path": "Junk 2/Stone 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.1,
        0.0,
        27.1
      ]
    },
    {
      "path": "Junk 2/Litter 45/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.4,
        0.0,
        27.3
      ]
    },
    {
      "path": "Junk 2/Litter 46/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.0,
        0.0,
        27.4
      ]
    },
    {
      "path": "Junk 2/Litter 47/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -5.1,
        0.0,
        27.5
      ]
    },
    {
      "path": "Junk 2/Branch 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.5,
        0.0,
        27.8
      ]
    },
    {
      "path": "Junk 2/Litter 48/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.8,
        0.0,
        27.9
      ]
    },
    {
      "path": "Junk 2/Stone 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        4.6,
        0.0,
        28.0
      ]
    },
    {
      "path": "Junk 2/Branch 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -12.5,
        0.0,
        28.1
      ]
    },
    {
      "path": "Junk 2/Branch 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.6,
        0.0,
        28.2
      ]
    },
    {
      "path": "Junk 2/Branch 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.1,
        0.0,
        28.2
      ]
    },
    {
      "path": "Junk 2/Litter 49/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        17.3,
        0.0,
        28.2
      ]
    },
    {
      "path": "Junk 2/Litter 50/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.6,
        0.0,
        28.3
      ]
    },
    {
      "path": "Junk 3/Litter 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        20.6,
        0.0,
        34.7
      ]
    },
    {
      "path": "Junk 3/Stone 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -20.2,
        0.0,
        34.7
      ]
    },
    {
      "path": "Junk 3/Branch 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.8,
        0.0,
        34.8
      ]
    },
    {
      "path": "Junk 3/Stone 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        5.8,
        0.0,
        34.8
      ]
    },
    {
      "path": "Junk 3/Branch 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -5.0,
        0.0,
        34.8
      ]
    },
    {
      "path": "Junk 3/Litter 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -10.5,
        0.0,
        34.9
      ]
    },
    {
      "path": "Junk 3/Board 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.1,
        0.0,
        34.9
      ]
    },
    {
      "path": "Junk 3/Branch 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.7,
        0.0,
        34.9
      ]
    },
    {
      "path": "Junk 3/Board 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.6,
        0.0,
        35.0
      ]
    },
    {
      "path": "Junk 3/Stone 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.3,
        0.0,
        35.1
      ]
    },
    {
      "path": "Junk 3/Board 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.7,
        0.0,
        35.1
      ]
    },
    {
      "path": "Junk 3/Board 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.5,
        0.0,
        35.2
      ]
    },
    {
      "path": "Junk 3/Board 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.8,
        0.0,
        35.2
      ]
    },
    {
      "path": "Junk 3/Stone 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.9,
        0.0,
        35.2
      ]
    },
    {
      "path": "Junk 3/Stone 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        3.3,
        0.0,
        35.2
      ]
    },
    {
      "path": "Junk 3/Stone 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -3.4,
        0.0,
        35.4
      ]
    },
    {
      "path": "Junk 3/Litter 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -24.2,
        0.0,
        35.6
      ]
    },
    {
      "path": "Junk 3/Litter 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        23.9,
        0.0,
        35.8
      ]
    },
    {
      "path": "Junk 3/Branch 4/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.5,
        0.0,
        35.8
      ]
    },
    {
      "path": "Junk 3/Branch 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        4.7,
        0.0,
        36.0
      ]
    },
    {
      "path": "Junk 3/Litter 5/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.3,
        0.0,
        36.0
      ]
    },
    {
      "path": "Junk 3/Litter 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.3,
        0.0,
        36.1
      ]
    },
    {
      "path": "Junk 3/Branch 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.4,
        0.0,
        36.3
      ]
    },
    {
      "path": "Junk 3/Litter 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        20.1,
        0.0,
        36.3
      ]
    },
    {
      "path": "Junk 3/Branch 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.6,
        0.0,
        36.4
      ]
    },
    {
      "path": "Junk 3/Branch 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.8,
        0.0,
        36.4
      ]
    },
    {
      "path": "Junk 3/Board 6/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.7,
        0.0,
        36.5
      ]
    },
    {
      "path": "Junk 3/Stone 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.8,
        0.0,
        36.7
      ]
    },
    {
      "path": "Junk 3/Litter 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -10.3,
        0.0,
        36.8
      ]
    },
    {
      "path": "Junk 3/Board 7/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.1,
        0.0,
        36.9
      ]
    },
    {
      "path": "Junk 3/Branch 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.6,
        0.0,
        36.9
      ]
    },
    {
      "path": "Junk 3/Board 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.7,
        0.0,
        37.2
      ]
    },
    {
      "path": "Junk 3/Branch 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -7.4,
        0.0,
        37.2
      ]
    },
    {
      "path": "Junk 3/Board 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -20.7,
        0.0,
        37.3
      ]
    },
    {
      "path": "Junk 3/Branch 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -22.6,
        0.0,
        37.3
      ]
    },
    {
      "path": "Junk 3/Litter 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.7,
        0.0,
        37.4
      ]
    },
    {
      "path": "Junk 3/Stone 8/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.0,
        0.0,
        37.5
      ]
    },
    {
      "path": "Junk 3/Stone 9/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        20.7,
        0.0,
        37.6
      ]
    },
    {
      "path": "Junk 3/Stone 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.1,
        0.0,
        37.8
      ]
    },
    {
      "path": "Junk 3/Litter 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.7,
        0.0,
        37.9
      ]
    },
    {
      "path": "Junk 3/Stone 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        22.8,
        0.0,
        37.9
      ]
    },
    {
      "path": "Junk 3/Stone 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.3,
        0.0,
        37.9
      ]
    },
    {
      "path": "Junk 3/Board 10/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.7,
        0.0,
        38.0
      ]
    },
    {
      "path": "Junk 3/Board 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        24.1,
        0.0,
        38.0
      ]
    },
    {
      "path": "Junk 3/Branch 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        0.2,
        0.0,
        38.2
      ]
    },
    {
      "path": "Junk 3/Branch 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.5,
        0.0,
        38.2
      ]
    },
    {
      "path": "Junk 3/Board 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        19.0,
        0.0,
        38.3
      ]
    },
    {
      "path": "Junk 3/Board 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -24.1,
        0.0,
        38.4
      ]
    },
    {
      "path": "Junk 3/Stone 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.3,
        0.0,
        38.4
      ]
    },
    {
      "path": "Junk 3/Litter 11/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.6,
        0.0,
        38.6
      ]
    },
    {
      "path": "Junk 3/Litter 12/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.5,
        0.0,
        38.6
      ]
    },
    {
      "path": "Junk 3/Stone 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.8,
        0.0,
        38.6
      ]
    },
    {
      "path": "Junk 3/Stone 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -12.6,
        0.0,
        38.7
      ]
    },
    {
      "path": "Junk 3/Board 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -20.3,
        0.0,
        38.7
      ]
    },
    {
      "path": "Junk 3/Litter 13/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.1,
        0.0,
        38.7
      ]
    },
    {
      "path": "Junk 3/Tree 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.0,
        0.0,
        38.7
      ]
    },
    {
      "path": "Junk 3/Branch 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.0,
        0.0,
        38.8
      ]
    },
    {
      "path": "Junk 3/Litter 14/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.7,
        0.0,
        39.0
      ]
    },
    {
      "path": "Junk 3/Litter 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.1,
        0.0,
        39.2
      ]
    },
    {
      "path": "Junk 3/Stone 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -19.0,
        0.0,
        39.2
      ]
    },
    {
      "path": "Junk 3/Litter 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        22.1,
        0.0,
        39.3
      ]
    },
    {
      "path": "Junk 3/Branch 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.3,
        0.0,
        39.3
      ]
    },
    {
      "path": "Junk 3/Litter 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.1,
        0.0,
        39.3
      ]
    },
    {
      "path": "Junk 3/Stone 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.9,
        0.0,
        39.4
      ]
    },
    {
      "path": "Junk 3/Stone 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -21.7,
        0.0,
        39.4
      ]
    },
    {
      "path": "Junk 3/Stone 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.7,
        0.0,
        39.5
      ]
    },
    {
      "path": "Junk 3/Litter 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        17.6,
        0.0,
        39.7
      ]
    },
    {
      "path": "Junk 3/Board 15/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -7.0,
        0.0,
        39.7
      ]
    },
    {
      "path": "Junk 3/Litter 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        19.9,
        0.0,
        39.8
      ]
    },
    {
      "path": "Junk 3/Litter 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.3,
        0.0,
        39.8
      ]
    },
    {
      "path": "Junk 3/Litter 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.7,
        0.0,
        39.9
      ]
    },
    {
      "path": "Junk 3/Board 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -12.8,
        0.0,
        40.1
      ]
    },
    {
      "path": "Junk 3/Litter 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.6,
        0.0,
        40.1
      ]
    },
    {
      "path": "Junk 3/Litter 23/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        24.1,
        0.0,
        40.2
      ]
    },
    {
      "path": "Junk 3/Litter 24/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -20.4,
        0.0,
        40.2
      ]
    },
    {
      "path": "Junk 3/Stone 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        8.2,
        0.0,
        40.4
      ]
    },
    {
      "path": "Junk 3/Board 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -23.8,
        0.0,
        40.5
      ]
    },
    {
      "path": "Junk 3/Litter 25/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.0,
        0.0,
        40.5
      ]
    },
    {
      "path": "Junk 3/Branch 16/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        3.4,
        0.0,
        40.5
      ]
    },
    {
      "path": "Junk 3/Branch 17/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.6,
        0.0,
        40.6
      ]
    },
    {
      "path": "Junk 3/Litter 26/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.7,
        0.0,
        40.6
      ]
    },
    {
      "path": "Junk 3/Branch 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.9,
        0.0,
        40.7
      ]
    },
    {
      "path": "Junk 3/Board 18/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.6,
        0.0,
        40.9
      ]
    },
    {
      "path": "Junk 3/Board 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.7,
        0.0,
        40.9
      ]
    },
    {
      "path": "Junk 3/Litter 27/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -4.5,
        0.0,
        40.9
      ]
    },
    {
      "path": "Junk 3/Litter 28/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.6,
        0.0,
        40.9
      ]
    },
    {
      "path": "Junk 3/Board 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        22.1,
        0.0,
        40.9
      ]
    },
    {
      "path": "Junk 3/Board 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        6.6,
        0.0,
        41.0
      ]
    },
    {
      "path": "Junk 3/Branch 19/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.9,
        0.0,
        41.0
      ]
    },
    {
      "path": "Junk 3/Board 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.1,
        0.0,
        41.1
      ]
    },
    {
      "path": "Junk 3/Board 23/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -21.7,
        0.0,
        41.2
      ]
    },
    {
      "path": "Junk 3/Stone 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.1,
        0.0,
        41.3
      ]
    },
    {
      "path": "Junk 3/Branch 20/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.4,
        0.0,
        41.4
      ]
    },
    {
      "path": "Junk 3/Litter 29/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -7.2,
        0.0,
        41.7
      ]
    },
    {
      "path": "Junk 3/Tree 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.5,
        0.0,
        41.8
      ]
    },
    {
      "path": "Junk 3/Branch 21/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        17.0,
        0.0,
        41.8
      ]
    },
    {
      "path": "Junk 3/Rock 1/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.5,
        0.0,
        42.0
      ]
    },
    {
      "path": "Junk 3/Branch 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        5.9,
        0.0,
        42.1
      ]
    },
    {
      "path": "Junk 3/Stone 22/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        23.1,
        0.0,
        42.2
      ]
    },
    {
      "path": "Junk 3/Branch 23/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.8,
        0.0,
        42.3
      ]
    },
    {
      "path": "Junk 3/Stone 23/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.2,
        0.0,
        42.3
      ]
    },
    {
      "path": "Junk 3/Branch 24/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.1,
        0.0,
        42.3
      ]
    },
    {
      "path": "Junk 3/Stone 24/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -5.4,
        0.0,
        42.4
      ]
    },
    {
      "path": "Junk 3/Stone 25/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -23.2,
        0.0,
        42.5
      ]
    },
    {
      "path": "Junk 3/Branch 25/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.7,
        0.0,
        42.6
      ]
    },
    {
      "path": "Junk 3/Litter 30/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.2,
        0.0,
        42.7
      ]
    },
    {
      "path": "Junk 3/Board 24/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -21.7,
        0.0,
        42.7
      ]
    },
    {
      "path": "Junk 3/Stone 26/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.0,
        0.0,
        42.7
      ]
    },
    {
      "path": "Junk 3/Litter 31/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.0,
        0.0,
        42.8
      ]
    },
    {
      "path": "Junk 3/Rock 2/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.0,
        0.0,
        42.9
      ]
    },
    {
      "path": "Junk 3/Branch 26/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.5,
        0.0,
        42.9
      ]
    },
    {
      "path": "Junk 3/Litter 32/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.3,
        0.0,
        43.1
      ]
    },
    {
      "path": "Junk 3/Stone 27/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        24.1,
        0.0,
        43.1
      ]
    },
    {
      "path": "Junk 3/Litter 33/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.4,
        0.0,
        43.2
      ]
    },
    {
      "path": "Junk 3/Board 25/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.1,
        0.0,
        43.3
      ]
    },
    {
      "path": "Junk 3/Branch 27/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        3.6,
        0.0,
        43.3
      ]
    },
    {
      "path": "Junk 3/Tree 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -3.8,
        0.0,
        43.4
      ]
    },
    {
      "path": "Junk 3/Branch 28/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.3,
        0.0,
        43.5
      ]
    },
    {
      "path": "Junk 3/Board 26/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.2,
        0.0,
        43.6
      ]
    },
    {
      "path": "Junk 3/Stone 28/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -20.5,
        0.0,
        43.9
      ]
    },
    {
      "path": "Junk 3/Branch 29/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.3,
        0.0,
        43.9
      ]
    },
    {
      "path": "Junk 3/Board 27/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.0,
        0.0,
        44.0
      ]
    },
    {
      "path": "Junk 3/Branch 30/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.0,
        0.0,
        44.0
      ]
    },
    {
      "path": "Junk 3/Branch 31/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        15.1,
        0.0,
        44.1
      ]
    },
    {
      "path": "Junk 3/Stone 29/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.5,
        0.0,
        44.1
      ]
    },
    {
      "path": "Junk 3/Stone 30/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -23.8,
        0.0,
        44.2
      ]
    },
    {
      "path": "Junk 3/Litter 34/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        20.0,
        0.0,
        44.2
      ]
    },
    {
      "path": "Junk 3/Board 28/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.9,
        0.0,
        44.2
      ]
    },
    {
      "path": "Junk 3/Litter 35/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        0.0,
        0.0,
        44.2
      ]
    },
    {
      "path": "Junk 3/Branch 32/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -12.9,
        0.0,
        44.4
      ]
    },
    {
      "path": "Junk 3/Stone 31/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.9,
        0.0,
        44.4
      ]
    },
    {
      "path": "Junk 3/Litter 36/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.9,
        0.0,
        44.4
      ]
    },
    {
      "path": "Junk 3/Stone 32/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        24.2,
        0.0,
        44.4
      ]
    },
    {
      "path": "Junk 3/Branch 33/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        7.9,
        0.0,
        44.5
      ]
    },
    {
      "path": "Junk 3/Stone 33/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        21.7,
        0.0,
        44.6
      ]
    },
    {
      "path": "Junk 3/Branch 34/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.4,
        0.0,
        44.6
      ]
    },
    {
      "path": "Junk 3/Stone 34/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.3,
        0.0,
        44.8
      ]
    },
    {
      "path": "Junk 3/Litter 37/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        13.7,
        0.0,
        45.0
      ]
    },
    {
      "path": "Junk 3/Stone 35/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -22.6,
        0.0,
        45.1
      ]
    },
    {
      "path": "Junk 3/Litter 38/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.2,
        0.0,
        45.1
      ]
    },
    {
      "path": "Junk 3/Board 29/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.4,
        0.0,
        45.2
      ]
    },
    {
      "path": "Junk 3/Litter 39/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -21.2,
        0.0,
        45.4
      ]
    },
    {
      "path": "Junk 3/Stone 36/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.1,
        0.0,
        45.5
      ]
    },
    {
      "path": "Junk 3/Board 30/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.2,
        0.0,
        45.6
      ]
    },
    {
      "path": "Junk 3/Board 31/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -8.2,
        0.0,
        45.6
      ]
    },
    {
      "path": "Junk 3/Board 32/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.0,
        0.0,
        45.6
      ]
    },
    {
      "path": "Junk 3/Litter 40/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.9,
        0.0,
        45.6
      ]
    },
    {
      "path": "Junk 3/Board 33/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.9,
        0.0,
        45.7
      ]
    },
    {
      "path": "Junk 3/Litter 41/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        19.9,
        0.0,
        45.8
      ]
    },
    {
      "path": "Junk 3/Stone 37/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        9.0,
        0.0,
        45.8
      ]
    },
    {
      "path": "Junk 3/Board 34/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        0.1,
        0.0,
        45.9
      ]
    },
    {
      "path": "Junk 3/Litter 42/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.0,
        0.0,
        45.9
      ]
    },
    {
      "path": "Junk 3/Branch 35/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.8,
        0.0,
        45.9
      ]
    },
    {
      "path": "Junk 3/Branch 36/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -19.6,
        0.0,
        46.0
      ]
    },
    {
      "path": "Junk 3/Board 35/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        21.9,
        0.0,
        46.0
      ]
    },
    {
      "path": "Junk 3/Branch 37/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.5,
        0.0,
        46.1
      ]
    },
    {
      "path": "Junk 3/Board 36/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.8,
        0.0,
        46.3
      ]
    },
    {
      "path": "Junk 3/Litter 43/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -22.4,
        0.0,
        46.4
      ]
    },
    {
      "path": "Junk 3/Litter 44/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -13.3,
        0.0,
        46.5
      ]
    },
    {
      "path": "Junk 3/Board 37/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.6,
        0.0,
        46.6
      ]
    },
    {
      "path": "Junk 3/Litter 45/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        23.4,
        0.0,
        46.6
      ]
    },
    {
      "path": "Junk 3/Litter 46/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -1.1,
        0.0,
        46.9
      ]
    },
    {
      "path": "Junk 3/Litter 47/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        12.8,
        0.0,
        46.9
      ]
    },
    {
      "path": "Junk 3/Stone 38/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -24.0,
        0.0,
        46.9
      ]
    },
    {
      "path": "Junk 3/Branch 38/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        20.8,
        0.0,
        47.0
      ]
    },
    {
      "path": "Junk 3/Stone 39/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -20.9,
        0.0,
        47.0
      ]
    },
    {
      "path": "Junk 3/Branch 39/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.1,
        0.0,
        47.1
      ]
    },
    {
      "path": "Junk 3/Litter 48/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -11.3,
        0.0,
        47.1
      ]
    },
    {
      "path": "Junk 3/Branch 40/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -7.7,
        0.0,
        47.1
      ]
    },
    {
      "path": "Junk 3/Litter 49/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        8.3,
        0.0,
        47.2
      ]
    },
    {
      "path": "Junk 3/Litter 50/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        19.1,
        0.0,
        47.2
      ]
    },
    {
      "path": "Junk 3/Board 38/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        17.5,
        0.0,
        47.2
      ]
    },
    {
      "path": "Junk 3/Board 39/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -9.4,
        0.0,
        47.3
      ]
    },
    {
      "path": "Junk 3/Litter 51/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.1,
        0.0,
        47.3
      ]
    },
    {
      "path": "Junk 3/Litter 52/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -18.6,
        0.0,
        47.4
      ]
    },
    {
      "path": "Junk 3/Litter 53/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.5,
        0.0,
        47.6
      ]
    },
    {
      "path": "Junk 3/Branch 41/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -15.8,
        0.0,
        47.6
      ]
    },
    {
      "path": "Junk 3/Litter 54/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.5,
        0.0,
        47.7
      ]
    },
    {
      "path": "Junk 3/Board 40/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        3.7,
        0.0,
        47.9
      ]
    },
    {
      "path": "Junk 3/Litter 55/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        23.8,
        0.0,
        47.9
      ]
    },
    {
      "path": "Junk 3/Litter 56/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -19.8,
        0.0,
        47.9
      ]
    },
    {
      "path": "Junk 3/Litter 57/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        10.0,
        0.0,
        47.9
      ]
    },
    {
      "path": "Junk 3/Litter 58/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        5.8,
        0.0,
        48.1
      ]
    },
    {
      "path": "Junk 3/Litter 59/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        14.8,
        0.0,
        48.1
      ]
    },
    {
      "path": "Junk 3/Stone 40/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        18.2,
        0.0,
        48.4
      ]
    },
    {
      "path": "Junk 3/Stone 41/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        1.6,
        0.0,
        48.4
      ]
    },
    {
      "path": "Junk 3/Litter 60/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -4.8,
        0.0,
        48.9
      ]
    },
    {
      "path": "Junk 3/Stone 42/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -14.8,
        0.0,
        48.9
      ]
    },
    {
      "path": "Junk 3/Board 41/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -2.4,
        0.0,
        49.0
      ]
    },
    {
      "path": "Junk 3/Rock 3/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -10.1,
        0.0,
        49.0
      ]
    },
    {
      "path": "Junk 3/Litter 61/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        8.8,
        0.0,
        49.0
      ]
    },
    {
      "path": "Junk 3/Branch 42/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        19.3,
        0.0,
        49.1
      ]
    },
    {
      "path": "Junk 3/Litter 62/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -24.1,
        0.0,
        49.1
      ]
    },
    {
      "path": "Junk 3/Litter 63/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        2.8,
        0.0,
        49.1
      ]
    },
    {
      "path": "Junk 3/Board 42/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        11.0,
        0.0,
        49.1
      ]
    },
    {
      "path": "Junk 3/Litter 64/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -16.2,
        0.0,
        49.2
      ]
    },
    {
      "path": "Junk 3/Board 43/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        16.6,
        0.0,
        49.2
      ]
    },
    {
      "path": "Junk 3/Branch 43/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -17.5,
        0.0,
        49.2
      ]
    },
    {
      "path": "Junk 3/Litter 65/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        -19.9,
        0.0,
        49.2
      ]
    },
    {
      "path": "Junk 3/Litter 66/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        23.9,
        0.0,
        49.3
      ]
    },
    {
      "path": "Junk 3/Stone 43/Work Bar",
      "shown": false,
      "filled": 0.0,
      "position": [
        5.0,
        0.0,
        49.3
      ]
    }
  ],
  "shop": {
    "path": "Shop",
    "position": [
      -3.0,
      0.0,
      3.4
    ],
    "priceType": 0,
    "level": 1,
    "price": 10,
    "affordable": false,
    "control": null
  },
  "shops": [
    {
      "path": "Shop",
      "position": [
        -3.0,
        0.0,
        3.4
      ],
      "priceType": 0,
      "level": 1,
      "price": 10,
      "affordable": false,
      "control": null
    },
    {
      "path": "Level 2 Places/Coin Shop",
      "position": [
        -9.0,
        0.0,
        14.6
      ],
      "priceType": 1,
      "level": 1,
      "price": 10,
      "affordable": false,
      "control": null
    }
  ],
  "coins": [],
  "levelBars": [
    {
      "path": "Level HUD/Canvas/Level Progress",
      "group": "HUD/Canvas/SafeArea/Level",
      "alpha": 1.0,
      "level": "Level 1"
    }
  ],
  "celebrations": [
    {
      "path": "Level 1/Celebration",
      "running": false,
      "complete": false
    },
    {
      "path": "Level 2/Celebration",
      "running": false,
      "complete": false
    },
    {
      "path": "Level 3/Celebration",
      "running": false,
      "complete": false
    }
  ],
  "animals": [
    {
      "path": "Level 1/Content/Animals/Dog 1",
      "active": false,
      "position": [
        -2.6,
        0.0,
        -1.4
      ]
    },
    {
      "path": "Level 1/Content/Animals/Cat 1",
      "active": false,
      "position": [
        2.6,
        0.0,
        -0.6
      ]
    },
    {
      "path": "Level 1/Content/Animals/Dog 2",
      "active": false,
      "position": [
        -1.0,
        0.0,
        1.9
      ]
    },
    {
      "path": "Level 1/Content/Animals/Cat 2",
      "active": false,
      "position": [
        1.4,
        0.0,
        2.2
      ]
    },
    {
      "path": "Level 2/Content/Animals/Dog 1",
      "active": false,
      "position": [
        -2.6,
        0.0,
        19.8
      ]
    },
    {
      "path": "Level 2/Content/Animals/Cat 1",
      "active": false,
      "position": [
        2.6,
        0.0,
        20.4
      ]
    },
    {
      "path": "Level 2/Content/Animals/Dog 2",
      "active": false,
      "position": [
        -1.0,
        0.0,
        22.9
      ]
    },
    {
      "path": "Level 2/Content/Animals/Cat 2",
      "active": false,
      "position": [
        1.4,
        0.0,
        23.2
      ]
    },
    {
      "path": "Level 3/Content/Animals/Dog 1",
      "active": false,
      "position": [
        -2.6,
        0.0,
        40.8
      ]
    },
    {
      "path": "Level 3/Content/Animals/Cat 1",
      "active": false,
      "position": [
        2.6,
        0.0,
        41.4
      ]
    },
    {
      "path": "Level 3/Content/Animals/Dog 2",
      "active": false,
      "position": [
        -1.0,
        0.0,
        43.9
      ]
    },
    {
      "path": "Level 3/Content/Animals/Cat 2",
      "active": false,
      "position": [
        1.4,
        0.0,
        44.2
      ]
    },
    {
      "path": "Level 3/Content/Animals/Dog 3",
      "active": false,
      "position": [
        0.3,
        0.0,
        45.0
      ]
    }
  ],
  "pathPoints": [
    {
      "path": "Level 1/Points/Centre",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/South",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/Sign",
      "walkable": true,
      "claimedBy": "Level 1/Content/Visitors/Visitor 3"
    },
    {
      "path": "Level 1/Points/West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/East",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/North",
      "walkable": true,
      "claimedBy": "Level 1/Content/Visitors/Visitor 1"
    },
    {
      "path": "Level 1/Points/North West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/North East",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/South East",
      "walkable": true,
      "claimedBy": "Level 1/Content/Visitors/Visitor 4"
    },
    {
      "path": "Level 1/Points/South West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/Feeding Station",
      "walkable": true,
      "claimedBy": "Level 1/Content/Visitors/Visitor 2"
    },
    {
      "path": "Level 1/Points/Kennel",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/Cat House",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/Bench",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/Final 1",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/Final 2",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 1/Points/Final 3",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/Centre",
      "walkable": true,
      "claimedBy": "Level 2/Content/Visitors/Visitor 4"
    },
    {
      "path": "Level 2/Points/North",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/South",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/East",
      "walkable": true,
      "claimedBy": "Level 2/Content/Visitors/Visitor 1"
    },
    {
      "path": "Level 2/Points/North West",
      "walkable": true,
      "claimedBy": "Level 2/Content/Visitors/Visitor 2"
    },
    {
      "path": "Level 2/Points/North East",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/South West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/South East",
      "walkable": true,
      "claimedBy": "Level 2/Content/Visitors/Visitor 3"
    },
    {
      "path": "Level 2/Points/Feeding Station",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/Kennel",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/Cat House",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/Bench",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/Final 1",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/Final 2",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 2/Points/Final 3",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Centre",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/North",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/South",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/East",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/North West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/North East",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/South West",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/South East",
      "walkable": true,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Feeding Station",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Kennel",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Cat House",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Bench",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Final 1",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Final 2",
      "walkable": false,
      "claimedBy": null
    },
    {
      "path": "Level 3/Points/Final 3",
      "walkable": false,
      "claimedBy": null
    }
  ],
  "hud": {
    "labels": [
      {
        "path": "HUD/Canvas/SafeArea/Resources/Junk",
        "type": 0,
        "text": "0",
        "iconScale": 1.0
      },
      {
        "path": "HUD/Canvas/SafeArea/Resources/Coins",
        "type": 1,
        "text": "0",
        "iconScale": 1.0
      }
    ],
    "indicators": [],
    "progressbars": [
      {
        "path": "HUD/Canvas/SafeArea/Level/Progressbar",
        "real": 0.9472,
        "target": 0.9472
      }
    ],
    "haptics": {
      "path": "HUD/Canvas/SafeArea/Buttons/Haptics",
      "isOn": true
    },
    "safeArea": [
      0.0,
      0.0,
      1280.0,
      720.0
    ]
  },
  "settings": {
    "path": "Settings",
    "open": false,
    "paused": false,
    "effectsVolume": 100,
    "musicVolume": 70,
    "haptics": true,
    "fullscreen": false,
    "button": {
      "path": "HUD/Canvas/SafeArea/Buttons/Settings",
      "position": [
        1232.0,
        672.0
      ]
    },
    "controls": []
  },
  "mirrors": [
    {
      "path": "Tutorial",
      "target": "Tutorial/Marked Place/Mark",
      "shown": false
    },
    {
      "path": "Celebration HUD",
      "target": "Celebration HUD/Canvas/Banner",
      "shown": false
    }
  ],
  "audio": {
    "effectsVolume": 1.0,
    "musicVolume": 0.7,
    "muted": false,
    "focusMuted": false,
    "music": "music_area1",
    "fadingMusic": null,
    "voices": 2
  }
}
