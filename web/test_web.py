#!/usr/bin/env python3
"""The browser build in headless Chromium: the page, served on 127.0.0.1, plays a battle to its
end; its result line, its screenshots at a desktop's and a phone's sizes, the frame times it
measured and the saved progress after a reload are checked and kept in OUT.

Usage: test_web.py DIST OUT [--level N]. With --level the page plays that level (the saved
progress is not touched, so the reload is not checked): for frame times of a crowded battle. Needs Debian's chromium and chromium-driver; talks WebDriver to a
chromedriver of its own on 127.0.0.1 and nothing else."""

import argparse
import base64
import json
import os
import re
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402

BATTLE_LIMIT_S = 900
LOAD_LIMIT_S = 120
# Screens the game is looked at on: a desktop's, a phone's upright and on its side (CSS pixels,
# device pixels to one CSS pixel, mobile).
VIEWS = [("desktop", 1280, 720, 1, False), ("portrait", 390, 844, 2, True), ("landscape", 844, 390, 2, True)]
GAME_ASPECT = 1280 / 720


class Failure(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebDriver:
    def __init__(self, port, profile):
        self.base = f"http://127.0.0.1:{port}"
        args = ["--headless", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--window-size=1280,720", "--autoplay-policy=no-user-gesture-required", "--mute-audio",
                f"--user-data-dir={profile}", "--no-first-run", "--disable-background-networking"]
        caps = {"capabilities": {"alwaysMatch": {"browserName": "chrome", "goog:chromeOptions": {
            "binary": "/usr/bin/chromium", "args": args}, "goog:loggingPrefs": {"browser": "ALL"}}}}
        self.session = self.call("POST", "/session", caps)["sessionId"]

    def call(self, method, path, body=None):
        data = json.dumps(body if body is not None else {}).encode() if method == "POST" else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as e:
            raise Failure(f"WebDriver {method} {path}: {e.read().decode(errors='replace')[:500]}") from None

    def session_call(self, method, path, body=None):
        return self.call(method, f"/session/{self.session}{path}", body)

    def open(self, url):
        self.session_call("POST", "/url", {"url": url})

    def run(self, script):
        return self.session_call("POST", "/execute/sync", {"script": script, "args": []})

    def emulate(self, width, height, scale, mobile):
        """The page's viewport as a device of that size shows it (a phone: touch, its pixel ratio)."""
        self.session_call("POST", "/goog/cdp/execute", {"cmd": "Emulation.setDeviceMetricsOverride", "params": {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile}})
        self.session_call("POST", "/goog/cdp/execute", {"cmd": "Emulation.setTouchEmulationEnabled", "params": {
            "enabled": mobile, "maxTouchPoints": 5}})

    def screenshot(self):
        return base64.b64decode(self.session_call("GET", "/screenshot"))

    def console(self):
        """The page's console messages since the last call."""
        try:
            return [entry["message"] for entry in self.session_call("POST", "/se/log", {"type": "browser"})]
        except Failure:
            return []

    def quit(self):
        try:
            self.call("DELETE", f"/session/{self.session}")
        except Exception:
            pass


def decode_png(data):
    """Width, height and rows of RGB(A) bytes of an 8-bit, non-interlaced PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is no PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise Failure(f"unexpected PNG format (depth {depth}, colour type {color})")
    channels = 3 if color == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def check_letterboxed(png, width, height):
    """The game fills the largest 16:9 box in the middle, which shows a picture; the bars are black."""
    w, h, channels, rows = decode_png(png)
    if (w, h) != (width, height):
        raise Failure(f"screenshot is {w}x{h}, not {width}x{height}")
    box_w, box_h = (width, round(width / GAME_ASPECT)) if width / height < GAME_ASPECT else \
        (round(height * GAME_ASPECT), height)
    left, top = (width - box_w) // 2, (height - box_h) // 2

    def pixel(x, y):
        return rows[y][x * channels:x * channels + 3]

    # Inside the box: a picture, not one colour.
    colours = {pixel(left + box_w * i // 40, top + box_h * j // 40) for i in range(1, 40) for j in range(1, 40)}
    if len(colours) < 40:
        raise Failure(f"{width}x{height}: the game's box shows only {len(colours)} colours")
    # Outside it, a few pixels away from its edge: black.
    bars = []
    if top > 4:
        bars += [pixel(x, y) for y in (0, top // 2, top - 3) for x in range(0, width, 7)]
        bars += [pixel(x, y) for y in (height - 1, height - top // 2) for x in range(0, width, 7)]
    if left > 4:
        bars += [pixel(x, y) for x in (0, left // 2, left - 3, width - 1) for y in range(0, height, 7)]
    lit = [p for p in bars if max(p) > 16]
    if lit:
        raise Failure(f"{width}x{height}: {len(lit)} of {len(bars)} letterbox pixels are not black")
    return len(colours)


# The three command buttons of the heads-up display (game pixels), whose chosen one glows yellow.
COMMANDS = {"retreat": (1022, 658), "defend": (1122, 658), "attack": (1222, 658)}


def glow(png, scale, left, top):
    """How yellow the ring around each command button is: its lower half, below the field's units."""
    _, _, channels, rows = decode_png(png)
    found = {}
    for name, (x, y) in COMMANDS.items():
        total = 0
        for step in range(9):
            dx = -48 + 12 * step
            dy = 44 if abs(dx) < 30 else 28
            px, py = round((left + (x + dx) * scale) * 2), round((top + (y + dy) * scale) * 2)
            r, g, b = rows[py][px * channels:px * channels + 3]
            total += r + g - 2 * b
        found[name] = total / 9
    return found


def tap(driver, x, y):
    for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
        driver.session_call("POST", "/goog/cdp/execute", {"cmd": "Input.dispatchTouchEvent", "params": {
            "type": kind, "touchPoints": points}})
        time.sleep(0.1)


def wait_for(driver, what, script, limit):
    started = time.monotonic()
    while time.monotonic() - started < limit:
        report = driver.run("return window.wonderwarReport || null;")
        if report and report.get("failure"):
            raise Failure(f"the page reports a failure: {report['failure']}; last lines: {report['lines'][-5:]}")
        value = driver.run(script)
        if value:
            return value
        time.sleep(0.5)
    raise Failure(f"no {what} within {limit} s")


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))] if ordered else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dist")
    parser.add_argument("out")
    parser.add_argument("--level", type=int)
    options = parser.parse_args()
    dist, out = options.dist, options.out
    # A fresh progress starts at level 1.
    result_line = re.compile(rf"^Level {options.level or 1} \(\w+\): .+ after \d+ s of battle$")
    # The balanced autopilot leads the player's side, so that the battle comes at once and ends
    # without anybody at the controls.
    address = f"?seed=1&autopilot=balanced&level={options.level}" if options.level else "?seed=1&autopilot=balanced"
    os.makedirs(out, exist_ok=True)
    server = serve.make_server(dist, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    page = f"http://127.0.0.1:{server.server_address[1]}/index.html"

    driver_port = free_port()
    driver_log = open(os.path.join(out, "chromedriver.log"), "w")
    chromedriver = subprocess.Popen(["chromedriver", f"--port={driver_port}"], stdout=driver_log,
                                    stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    passed, failed = 0, 0
    driver = None
    try:
        for _ in range(100):
            try:
                urllib.request.urlopen(f"http://127.0.0.1:{driver_port}/status", timeout=2)
                break
            except OSError:
                time.sleep(0.1)
        with tempfile.TemporaryDirectory(prefix="wonderwar-web-profile-") as profile:
            driver = WebDriver(driver_port, profile)
            checks = []

            def check(name, action):
                nonlocal passed, failed
                try:
                    detail = action()
                    passed += 1
                    print(f"ok - {name}{': ' + str(detail) if detail else ''}", flush=True)
                    return True
                except Failure as e:
                    failed += 1
                    print(f"FAILED - {name}: {e}", flush=True)
                    return False

            load_started = time.monotonic()
            driver.open(page + address)

            def loads():
                wait_for(driver, "start of the game", "return window.wonderwarReport.started !== null;", LOAD_LIMIT_S)
                return f"data loaded and the game started in {time.monotonic() - load_started:.1f} s"

            if not check("the page loads and starts the game", loads):
                raise Failure("the game did not start")

            def shots():
                # A few seconds into the battle, at each window size.
                wait_for(driver, "battle", "return window.wonderwarReport.frameMs.length > 600;", LOAD_LIMIT_S)
                found = []
                for name, width, height, scale, mobile in VIEWS:
                    driver.emulate(width, height, scale, mobile)
                    time.sleep(1.0)
                    inner = driver.run("return [window.innerWidth, window.innerHeight];")
                    if inner != [width, height]:
                        raise Failure(f"{name}: the page is {inner[0]}x{inner[1]}, not {width}x{height}")
                    png = driver.screenshot()
                    with open(os.path.join(out, f"{name}-{width}x{height}.png"), "wb") as f:
                        f.write(png)
                    colours = check_letterboxed(png, width * scale, height * scale)
                    found.append(f"{name} {width}x{height}: {colours} colours")
                driver.emulate(1280, 720, 1, False)
                return ", ".join(found)

            check("screenshots show the game letterboxed at a desktop's and a phone's sizes", shots)

            def taps():
                # On a phone held upright: a tap on a command button that is not the chosen one
                # makes it the chosen one.
                width, height = 390, 844
                driver.emulate(width, height, 2, True)
                time.sleep(1.0)
                scale = width / 1280
                top = (height - 720 * scale) / 2
                before = glow(driver.screenshot(), scale, 0, top)
                chosen = max(before, key=before.get)
                target = "attack" if chosen != "attack" else "defend"
                x, y = COMMANDS[target]
                tap(driver, x * scale, top + y * scale)
                time.sleep(0.5)
                after = glow(driver.screenshot(), scale, 0, top)
                driver.emulate(1280, 720, 1, False)
                if max(after, key=after.get) != target or after[target] < before[target] + 30:
                    raise Failure(f"tapped {target}: the buttons' glow went from {before} to {after}")
                return f"{chosen} -> {target} (glow of {target} {before[target]:.0f} -> {after[target]:.0f})"

            check("a tap on a phone chooses a command button", taps)

            battle_started = time.monotonic()

            def plays_to_the_end():
                result = wait_for(driver, "result", "return window.wonderwarReport.result;", BATTLE_LIMIT_S)
                if not result_line.match(result):
                    raise Failure(f"unexpected result line {result!r}")
                title = driver.run("return document.title;")
                if result not in title:
                    raise Failure(f"the title {title!r} does not carry the result")
                png = driver.screenshot()
                with open(os.path.join(out, "result.png"), "wb") as f:
                    f.write(png)
                return f"{result!r} after {time.monotonic() - battle_started:.0f} s"

            check("a battle plays to its end and the page reports the result", plays_to_the_end)

            frames = driver.run("return window.wonderwarReport.frameMs;") or []
            if frames:
                # The last minute of the battle is its most crowded part.
                tail = frames[-3600:]
                stats = {"frames": len(frames), "median_ms": percentile(frames, 0.5),
                         "p95_ms": percentile(frames, 0.95), "last_minute_median_ms": percentile(tail, 0.5),
                         "last_minute_p95_ms": percentile(tail, 0.95), "max_ms": max(frames)}
                with open(os.path.join(out, "frames.json"), "w") as f:
                    json.dump(stats, f, indent=1)
                print("frame work in the page: " + ", ".join(f"{k} {v:.1f}" if isinstance(v, float) else f"{k} {v}"
                                                            for k, v in stats.items()), flush=True)

            def progress_survives_reload():
                # The result was saved; the copy into the browser's storage runs in the background.
                wait_for(driver, "copy of the progress into the browser's storage",
                         "return window.wonderwarReport.saves > 0 && !window.wonderwarReport.copying;", 60)
                driver.open(page + "?seed=1")
                files = wait_for(driver, "saved progress after the reload", "return window.wonderwarReport.savedFiles;",
                                 LOAD_LIMIT_S)
                if files.get("prefs.sqlite3", 0) <= 0:
                    raise Failure(f"after the reload the saved folder holds {files}")
                leftovers = [name for name in files if name != "prefs.sqlite3"]
                if leftovers:
                    raise Failure(f"the saved folder holds more than the database: {files}")
                return f"prefs.sqlite3 of {files['prefs.sqlite3']} bytes"

            if not options.level:
                check("the saved progress is kept in the browser's storage across a reload", progress_survives_reload)
    except Failure as e:
        failed += 1
        print(f"FAILED - {e}", flush=True)
    finally:
        if driver:
            with open(os.path.join(out, "console.log"), "w") as f:
                f.write("\n".join(driver.console()) + "\n")
            driver.quit()
        chromedriver.terminate()
        try:
            chromedriver.wait(10)
        except subprocess.TimeoutExpired:
            chromedriver.kill()
        server.shutdown()
    print(f"web: {passed} passed, {failed} failed", flush=True)
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
