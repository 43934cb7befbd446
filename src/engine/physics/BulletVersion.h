#pragma once
// The Bullet the physics module was built with and the one it runs with, as Bullet counts
// them (3.24 is 324). Asked by the test that pins the version BulletInternals.cpp was
// written against, since nothing outside this module sees Bullet's headers.

namespace shelter {

int BulletHeaderVersion();
int BulletLibraryVersion();

}  // namespace shelter
