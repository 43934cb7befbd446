#!/usr/bin/python3
"""The browser build on an emulated phone (390x844 CSS pixels, touch, device pixel ratio 3)
in headless Chromium: the page loads and draws, the tutorial's first message is on
screen, the page's safe-area insets reach the HUD, a tap on the message continues the
tutorial, a touch drag walks the hero, after a reload the save is read back from
IndexedDB with the hero where he stood, and offline the service worker starts the game
from its cache.

  page_test.py SITE_FOLDER [--shots DIR] [--report FILE]

--shots keeps screenshots of the steps; --report writes the load time and frame rate.
"""
import argparse
import functools
import http.server
import json
import math
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

WIDTH, HEIGHT, RATIO = 390, 844, 3


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def state(page):
    return page.evaluate("window.Module && Module._shelter_state ? Module.shelterState() : null")


def hero_position(s):
    check(s and s.get("hero"), "the state has no hero")
    return s["hero"]["position"]


def distance(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


def open_game(page, url, timeout):
    started = time.monotonic()
    page.send("Page.navigate", {"url": url})
    page.wait_for("window.Module && Module.firstFrame > 0", timeout, "the first frame")
    # performance.now() counts from the navigation.
    return page.evaluate("Module.firstFrame"), time.monotonic() - started


def bubble_ready(page, timeout):
    expr = ("(function(){var s=Module.shelterState(); var b=s&&s.tutorial&&s.tutorial.bubble;"
            "return b&&b.active&&!b.typing&&b.text&&b.rect[2]>0 ? s : null;})()")
    return page.wait_for(expr, timeout, "the tutorial's message")


def tap(page, x, y):
    page.touch("touchStart", [(x, y)])
    time.sleep(0.15)
    page.touch("touchEnd", [])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--shots")
    parser.add_argument("--report")
    parser.add_argument("--timeout", type=float, default=180)
    a = parser.parse_args()
    chromium = cdp.find_chromium()
    if not chromium:
        print("page_test: SKIPPED: no Chromium (scripts/web-setup.sh installs it)")
        return 0
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)

    def shot(name):
        if a.shots:
            page.screenshot(os.path.join(a.shots, name + ".png"))

    server = serve(a.site)
    url = f"http://127.0.0.1:{server.server_port}/index.html?seed=1"
    browser = cdp.Browser(chromium)
    report = {}
    try:
        page = cdp.Page(browser)
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": RATIO, "mobile": True})
        page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

        first_frame_ms, _ = open_game(page, url, a.timeout)
        report["first_frame_ms"] = round(first_frame_ms)
        canvas = page.evaluate("[Module.canvas.width, Module.canvas.height]")
        check(canvas == [WIDTH * RATIO, HEIGHT * RATIO], f"the canvas is {canvas}, not the screen at 3x")

        s = bubble_ready(page, a.timeout)
        bubble = s["tutorial"]["bubble"]
        step = s["tutorial"]["step"]
        check(any(ord(c) > 0x2E80 for c in bubble["text"]), f"the first message is not Chinese: {bubble['text']!r}")
        x, y, w, h = bubble["rect"]
        check(0 <= x and x + w <= WIDTH and 0 <= y and y + h <= HEIGHT, f"the message is off screen: {bubble['rect']}")
        check(s["tutorial"]["heroFrozen"], "the hero walks during the first message")
        shot("1-first-message")

        # Frame rate while the message shows: frames counted over three seconds.
        f0, t0 = s["frame"], time.monotonic()
        time.sleep(3)
        f1, t1 = state(page)["frame"], time.monotonic()
        report["fps"] = round((f1 - f0) / (t1 - t0), 1)
        check(f1 > f0, "the game does not advance")

        # A notch and a home bar: the page's safe-area insets (CSS env(), here set by hand
        # on the element that measures them) become the game's safe area, from the bottom left.
        page.evaluate("document.getElementById('safe').style.padding = '47px 0px 34px 0px';"
                      "dispatchEvent(new Event('resize')); true")
        expected = [0, 34, WIDTH, HEIGHT - 47 - 34]
        page.wait_for(f"(function(){{var a=Module.shelterState().hud.safeArea; var e={expected};"
                      "return !!a && a.every(function(v,i){return Math.abs(v-e[i])<0.5;});})()", 20,
                      f"the HUD's safe area to become {expected}")
        page.evaluate("document.getElementById('safe').style.padding = ''; dispatchEvent(new Event('resize')); true")
        page.wait_for(f"Module.shelterState().hud.safeArea[3] > {HEIGHT - 1}", 20, "the safe area to be the screen again")

        # A tap on the message (its rectangle is from the bottom left) continues it.
        tap(page, x + w / 2, HEIGHT - (y + h / 2))
        page.wait_for(f"Module.shelterState().tutorial.step != {step}", 20, "the tutorial to go on after the tap")
        page.wait_for("Module.shelterState().hero.freeRoaming", 20, "the hero to be free to walk")

        # A touch drag upwards from the lower middle: the floating joystick walks him.
        before = hero_position(state(page))
        start = (WIDTH / 2, HEIGHT * 0.7)
        page.touch("touchStart", [start])
        for i in range(1, 11):
            page.touch("touchMove", [(start[0], start[1] - 8 * i)])
            time.sleep(0.03)
        for _ in range(20):
            page.touch("touchMove", [(start[0], start[1] - 80)])
            time.sleep(0.1)
        shot("2-walking")
        page.touch("touchEnd", [])
        time.sleep(0.5)
        after = hero_position(state(page))
        walked = distance(before, after)
        check(walked > 1.0, f"the drag moved the hero {walked:.2f} m (from {before} to {after})")

        # The page hidden: the game saves, the data folder goes to IndexedDB.
        syncs = page.evaluate("Module.syncCount || 0")
        stood = hero_position(state(page))
        page.evaluate("Module._shelter_page_visible(0), Module.syncData(), true")
        page.wait_for(f"(Module.syncCount || 0) > {syncs}", 20, "the data folder to reach IndexedDB")
        saved = page.evaluate("FS.readdir(Module.dataDir)")
        check("save.txt" in saved, f"no save in the data folder: {saved}")

        page.send("Page.reload", {"ignoreCache": True})
        time.sleep(0.5)
        page.wait_for("window.Module && Module.firstFrame > 0", a.timeout, "the first frame after the reload")
        page.wait_for("Module.shelterState() && Module.shelterState().hero", 30, "the hero after the reload")
        s = state(page)
        back = hero_position(s)
        check(distance(back, stood) < 0.05, f"after the reload the hero is at {back}, he stood at {stood}")
        check(s["tutorial"]["step"] != step, "after the reload the tutorial starts over: the save was not found")
        shot("3-after-reload")

        # Offline: the service worker has kept every file; the game starts from them.
        # (A reload that skips the cache skips the worker too: one plain reload first.)
        page.send("Page.reload")
        time.sleep(0.5)
        page.wait_for("window.Module && Module.firstFrame > 0", a.timeout, "the first frame after a plain reload")
        page.wait_for("navigator.serviceWorker.controller !== null", 30, "the offline worker to take the page")
        page.send("Network.enable")
        page.send("Network.emulateNetworkConditions",
                  {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        page.send("Page.reload")
        time.sleep(0.5)
        page.wait_for("window.Module && Module.firstFrame > 0", a.timeout, "the first frame offline")
        check(distance(hero_position(state(page)), stood) < 0.05, "offline, the save was not found")
    except Exception:
        for line in page.console()[-40:]:
            print("page: " + line)
        raise
    finally:
        browser.close()
        server.shutdown()
    print("page_test: " + json.dumps(report))
    if a.report:
        with open(a.report, "w") as f:
            json.dump(report, f)
    print("page_test: passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, TimeoutError, cdp.ProtocolError) as e:
        print(f"page_test: FAILED: {e}")
        sys.exit(1)
