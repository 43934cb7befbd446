#!/usr/bin/python3
"""Screenshots of the browser build on the emulated phone while the game plays itself
(?autoplay): the first message, walking, a choice control on screen and the level's
celebration. For looking at the page, not a test:

  page_shots.py SITE_FOLDER OUT_FOLDER [--minutes 6] [--landscape]

--landscape turns the emulated phone on its side (844x390 instead of 390x844).
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import page_test  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("out")
    parser.add_argument("--minutes", type=float, default=6)
    parser.add_argument("--landscape", action="store_true")
    a = parser.parse_args()
    os.makedirs(a.out, exist_ok=True)
    server = page_test.serve(a.site)
    browser = cdp.Browser(cdp.find_chromium())
    try:
        page = cdp.Page(browser)
        width, height = (844, 390) if a.landscape else (390, 844)
        page.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": 3,
                                                          "mobile": True})
        page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        page.send("Page.navigate", {"url": f"http://127.0.0.1:{server.server_port}/index.html?seed=1&autoplay"})
        page.wait_for("window.Module && Module.firstFrame > 0", 120, "the first frame")
        wanted = {"first-message", "walking", "choice", "celebration"}
        deadline = time.monotonic() + a.minutes * 60
        while wanted and time.monotonic() < deadline:
            s = page_test.state(page)
            if not s:
                time.sleep(0.5)
                continue
            bubble = (s.get("tutorial") or {}).get("bubble") or {}
            hero = s.get("hero") or {}
            shown = [c for c in s.get("worldControls") or [] if c.get("shown") and len(c.get("buttons") or []) >= 2]
            running = [c for c in s.get("celebrations") or [] if c.get("running")]
            for name, now in (("first-message", bubble.get("active") and not bubble.get("typing")),
                              ("walking", hero.get("freeRoaming") and not bubble.get("active")),
                              ("choice", bool(shown)), ("celebration", bool(running))):
                if name in wanted and now:
                    if name == "celebration":
                        time.sleep(2.5)  # into the sequence, past its first frame
                    page.screenshot(os.path.join(a.out, name + ".png"))
                    print(f"page_shots: {name} at {s['time'] if 'time' in s else s.get('frame')}")
                    wanted.discard(name)
            time.sleep(0.3)
        if wanted:
            print("page_shots: not seen: " + ", ".join(sorted(wanted)))
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
