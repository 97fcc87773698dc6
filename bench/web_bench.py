#!/usr/bin/python3
"""The page's time from a keystroke to the redrawn preview, for the largest
design (1 / 1 / 1/32767: 32,767 vernier lines), in headless chromium.

    bench/web_bench.py [SITE] [ROUNDS] [DESIGN]
        (SITE: build-web/site, ROUNDS: 21, DESIGN: the fragment 1/1/1%2F32767)

Each round types one key into the reading field: a blank after 1/32767, then
a Backspace (a blank after a number is ignored, so the design stays the
largest, but the command line and the report change, so the page redraws).
A round runs from the keydown event to the first task after the frame that
shows the new drawing. Also timed, in the same page: the two runs of the
program a preview takes (the report with the SVG, then the JSON), and the
SVG put into the page. Figures in bench/README.md, "The page".
"""
import os
import shutil
import statistics
import sys
import tempfile
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.keys import Keys

SITE = sys.argv[1] if len(sys.argv) > 1 else 'build-web/site'
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 21
DESIGN = sys.argv[3] if len(sys.argv) > 3 else '1/1/1%2F32767'
ANSWERS = [urllib.parse.unquote(a) for a in DESIGN.split('/')]

INSTRUMENT = """
window.benchTimes = [];
let keyAt = null;
document.addEventListener('keydown', () => { keyAt = performance.now(); }, true);
new MutationObserver(() => {
  const from = keyAt;
  requestAnimationFrame(() => setTimeout(() => window.benchTimes.push(performance.now() - from)));
}).observe(document.getElementById('drawing'), {childList: true});
"""

# The parts, called as render() calls them (page.js's run is a global).
PARTS = """
const args = ['--', ...arguments[0]];
const t0 = performance.now();
const shown = run(['--svg', '/run/preview.svg', ...args], '/run/preview.svg');
const t1 = performance.now();
run(['--json', ...args]);
const t2 = performance.now();
const box = document.createElement('div');
box.innerHTML = new TextDecoder().decode(shown.bytes);
document.body.append(box);
box.getBoundingClientRect();
const t3 = performance.now();
box.remove();
return [t1 - t0, t2 - t1, t3 - t2, shown.bytes.length];
"""


def quartiles(xs):
    q = statistics.quantiles(xs, n=4)
    return f'{statistics.median(xs):.0f} ms (quartiles {q[0]:.0f} to {q[2]:.0f})'


def main():
    profile = tempfile.mkdtemp(prefix='quorvel-bench-')
    o = webdriver.ChromeOptions()
    o.binary_location = '/usr/bin/chromium'
    flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--user-data-dir=' + profile, '--window-size=1280,800']
    if os.geteuid() == 0:
        flags.append('--no-sandbox')
    for f in flags:
        o.add_argument(f)
    d = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=o)
    try:
        d.get('file://' + os.path.abspath(os.path.join(SITE, 'index.html')) + '#' + DESIGN)
        for _ in range(500):
            if d.execute_script('return document.body.dataset.runs === "1"'):
                break
            time.sleep(0.02)
        d.execute_script(INSTRUMENT)
        field = d.find_element('id', 'reading')
        field.click()
        field.send_keys(Keys.END)
        for i in range(ROUNDS):
            field.send_keys(Keys.SPACE if i % 2 == 0 else Keys.BACKSPACE)
            for _ in range(3000):
                if d.execute_script('return window.benchTimes.length') > i:
                    break
                time.sleep(0.005)
        times = d.execute_script('return window.benchTimes')
        parts = [d.execute_script(PARTS, ANSWERS) for _ in range(ROUNDS)]
    finally:
        d.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print(f'keystroke to redrawn preview, {" / ".join(ANSWERS)}, {len(times)} rounds:',
          quartiles(times))
    print(f'  the report and the SVG ({parts[0][3]:,} bytes): {quartiles([p[0] for p in parts])}')
    print(f'  the JSON: {quartiles([p[1] for p in parts])}')
    print(f'  the SVG into the page, laid out: {quartiles([p[2] for p in parts])}')


if __name__ == '__main__':
    main()
