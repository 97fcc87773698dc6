#!/usr/bin/python3
"""The page in a real browser (Debian's chromium, headless, driven by
chromedriver): designs typed into its fields key by key, the report and the
inline drawing read back, and every download compared byte for byte with
the file the native program writes for the same command line.

    browser_test.py SITE NATIVE_QUORVEL OUT_DIR

OUT_DIR receives the screenshots (caliper-1280x800.png, caliper-320x640.png,
parts-1280x800.png)
and the downloads on their way. The page's own command line for the design
on screen is read from it (body's data-argv) and run natively; the test also
checks that it is the command the fields were typed to say.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.keys import Keys

SITE, NATIVE, OUT = sys.argv[1], sys.argv[2], sys.argv[3]
PAGE = 'file://' + os.path.abspath(os.path.join(SITE, 'index.html'))
DOWNLOADS = os.path.join(OUT, 'downloads')
PROFILE = tempfile.mkdtemp(prefix='quorvel-chromium-')  # a fresh one each run

# The designs typed: a name, the options set (a flag is True), the answers
# (empty is Enter, a missing span too), and where the program's message is
# to be shown (a field's id and 'refusal' or 'warning'), or None.
FINE = ('opt-line-width', 'warning')  # the default line width, half a fine pitch or more
DESIGNS = [
    ('metric caliper', {}, ['10', '10', '0.02'], None),
    ('default design', {}, ['', '', ''],
     FINE),
    ('fraction reading', {}, ['1', '8', '1/32'],
     FINE),
    ('mixed number', {}, ['1-1/2', '12', '1/96'],
     FINE),
    ('inch caliper', {'unit': 'in'}, ['1', '40', '0.001'], None),
    ('inch caliper, span not working', {'unit': 'in'}, ['1', '40', '0.001', '0.975'],
     ('span', 'warning')),
    ('legible 0.05 on 1 mm', {'min-pitch': '1.5'}, ['1', '1', '0.05'], None),
    ('legible 0.05 on 10 mm', {'min-pitch': '1.5'}, ['10', '10', '0.05'], None),
    ('micrometer', {'modulus': '1'}, ['0.5', '50', '0.001'],
     FINE),
    ('caliper, modulus 2', {'modulus': '2'}, ['10', '10', '0.02'], None),
    ('caliper, retrograde', {'retrograde': True}, ['10', '10', '0.02'], None),
    ('choices listed', {'choices': True}, ['10', '10', '0.02'], None),
    ('centimetres', {'unit': 'cm'}, ['1', '10', '0.005'], None),
    ('bevel protractor, no circle', {'unit': 'deg', 'modulus': '2'}, ['1d', '1', '5m'],
     ('opt-radius', 'refusal')),
    ('theodolite, typed span', {'unit': 'deg', 'radius': '3cm'}, ['1d', '3', '20s', "19°40'"],
     FINE),
    ('theodolite circle', {'unit': 'deg', 'radius': '30'}, ['1d', '3', '20s'], FINE),
    ('sextant arc', {'unit': 'deg', 'radius': '1.2in'}, ['10m', '1', '10s'], FINE),
    ('right ascension circle', {'unit': 'h', 'modulus': '1', 'radius': '60', 'length': '24'},
     ['1h', '12', '1m'], None),
    ('lead screw dial', {'turn': '2', 'radius': '25', 'modulus': '1'}, ['2', '100', '0.002'], None),
    ('turn without a circle', {'turn': '2'}, ['2', '100', '0.002'], ('opt-turn', 'refusal')),
    ('100 mm major division', {}, ['100', '100', '0.1'], None),
    ('protractor circle', {'unit': 'deg', 'radius': '30'}, ['1', '1', '1/12', '23'], None),
    ('count not whole', {}, ['1', '8', '0.03'], ('reading', 'refusal')),
    ('no subdivisions', {}, ['1', '0', '0.02'], ('subdivisions', 'refusal')),
    ('lines run together', {'line-width': '3'}, ['10', '10', '0.02'], ('opt-line-width', 'warning')),
    ('no modulus that legible', {'min-pitch': '2000'}, ['1', '1', '0.05'], ('opt-min-pitch', 'refusal')),
    ('modulus out of range', {'modulus': '0'}, ['10', '10', '0.02'], ('opt-modulus', 'refusal')),
    ('150 mm beam in parts', {'length': '150', 'parts': True}, ['10', '10', '0.02'], None),
    ('beam numbered by count', {'length': '150', 'main-numbers': 'count'}, ['10', '10', '0.02'], None),
    ('texts in strokes', {'text': 'strokes'}, ['10', '10', '0.02'], None),
    ('set at 3.7', {'at': '3.7'}, ['10', '10', '0.1', '9'], None),
    ('five times true size', {'scale': '5'}, ['10', '10', '0.1', '9'], None),
    ('disc with its hole', {'unit': 'deg', 'radius': '30', 'parts': True, 'hole': '4'},
     ['1', '1', '1/12', '23'], None),
    ('hole without a disc', {'hole': '4'}, ['10', '10', '0.02'], ('opt-hole', 'refusal')),
    ('tiled on A4', {'length': '300', 'page': 'a4'}, ['10', '10', '0.02'], None),
    ('set past the beam', {'length': '20', 'at': '15'}, ['10', '10', '0.1', '9'], ('opt-at', 'refusal')),
]
ANSWER_IDS = ['major', 'subdivisions', 'reading', 'span']
OPTION_NAMES = ['unit', 'modulus', 'retrograde', 'min-pitch', 'choices', 'radius', 'turn', 'line-width',
                'length', 'main-numbers', 'parts', 'hole', 'text', 'at', 'scale', 'page']
# An option given only to the run of one output (the program refuses it
# without): not on the page's own command line, only on that download's.
ONLY = {'page': '--pdf'}
OUTPUTS = [('SVG', '--svg', 'quorvel.svg'), ('DXF', '--dxf', 'quorvel.dxf'),
           ('CSV', '--table', 'quorvel.csv'), ('PDF', '--pdf', 'quorvel.pdf'),
           ('JSON', '--json', 'quorvel.json')]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print('FAIL:', what)


def browser():
    o = webdriver.ChromeOptions()
    o.binary_location = '/usr/bin/chromium'
    flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--user-data-dir=' + PROFILE]
    if os.geteuid() == 0:
        flags.append('--no-sandbox')  # chromium refuses to run as root with its sandbox
    for f in flags:
        o.add_argument(f)
    o.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    d = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=o)
    d.execute_cdp_cmd('Browser.setDownloadBehavior',
                      {'behavior': 'allow', 'downloadPath': DOWNLOADS})
    viewport(d, 1280, 800)
    return d


def viewport(d, width, height):
    d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                      {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})


def settled(d):
    """Waits until the preview of the last key is drawn; gives the runs."""
    for _ in range(400):
        if d.execute_script('return !!document.body.dataset.runs && !window.quorvelPending()'):
            # One more frame: a key's input event may still be on its way.
            d.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')
            if not d.execute_script('return window.quorvelPending()'):
                return int(d.execute_script('return document.body.dataset.runs'))
        time.sleep(0.02)
    raise RuntimeError('the page never drew its preview')


def native(args):
    return subprocess.run([NATIVE] + args, capture_output=True, cwd=OUT, check=False)


def type_design(d, options, answers):
    for name in OPTION_NAMES:
        el = d.find_element('id', 'opt-' + name)
        want = options.get(name)
        if el.get_attribute('type') == 'checkbox':
            if el.is_selected() != bool(want):
                el.send_keys(Keys.SPACE)
        elif el.tag_name == 'select':
            el.send_keys(want or el.find_elements('tag name', 'option')[0].text)
        else:
            el.send_keys(Keys.CONTROL, 'a')
            el.send_keys(Keys.BACKSPACE)
            if want:
                el.send_keys(want)
    for i, field in enumerate(ANSWER_IDS):
        el = d.find_element('id', field)
        el.send_keys(Keys.CONTROL, 'a')
        el.send_keys(Keys.BACKSPACE)
        if i < len(answers) and answers[i]:
            el.send_keys(answers[i])
    settled(d)


def expected_argv(options, answers, output=None):
    """The command line the fields say, in the page's order of options."""
    argv = []
    for name in OPTION_NAMES:
        if ONLY.get(name, output) != output:
            continue
        v = options.get(name)
        if v is True:
            argv.append('--' + name)
        elif v:
            argv += ['--' + name, v]
    given = list(answers) + [''] * (3 - len(answers))
    if len(given) == 4 and given[3] == '':
        given.pop()
    return argv + given


def take_download(label, name):
    path = os.path.join(DOWNLOADS, name)
    for _ in range(250):
        if os.path.exists(path) and not os.path.exists(path + '.crdownload'):
            with open(path, 'rb') as f:
                data = f.read()
            os.remove(path)
            return data
        time.sleep(0.02)
    return None


def svg_shape(root):
    """What the drawing is made of: how many of each element, and its title."""
    counts = {}
    for e in root.iter():
        tag = e.tag.split('}')[-1]
        counts[tag] = counts.get(tag, 0) + 1
    title = next((e.text for e in root.iter() if e.tag.split('}')[-1] == 'title'), None)
    return counts, title


def says(d, field):
    return d.find_element('id', field + '-says').get_attribute('textContent')


def one_design(d, name, options, answers, blame):
    type_design(d, options, answers)
    argv = json.loads(d.execute_script('return document.body.dataset.argv'))
    check(argv == expected_argv(options, answers), f'{name}: the page runs {argv}')
    ran = native(argv)
    report = d.find_element('id', 'report').get_attribute('textContent')
    check(report == ran.stdout.decode('utf-8'), f'{name}: the report is not the native transcript')

    # The message beside its field, and beside no other.
    message_fields = [f for f in ANSWER_IDS + ['opt-' + n for n in OPTION_NAMES] + ['drawing']
                      if says(d, f)]
    if blame is None:
        check(message_fields == [], f'{name}: messages beside {message_fields}')
    else:
        field, kind = blame
        check(message_fields == [field], f'{name}: messages beside {message_fields}, not {field}')
        cls = d.find_element('id', field + '-says').get_attribute('className')
        check(kind in cls, f'{name}: the message is not shown as a {kind}')
        words = native(['--json'] + argv)
        design = json.loads(words.stdout) if words.returncode != 2 else {}
        drawn = native(['--svg', 'native.svg'] + argv)
        said = design.get(kind) or drawn.stderr.decode().split('\n')[0].replace('quorvel: ', '')
        check(said and said in says(d, field), f'{name}: {said!r} is not beside {field}')

    # The drawing inline: made of what the native SVG is made of.
    drawn = native(['--svg', 'native.svg'] + argv)
    inline = d.execute_script(
        "const s = document.querySelector('#drawing svg'); return s ? s.outerHTML : null")
    native_svg = os.path.join(OUT, 'native.svg')
    if drawn.returncode == 0 and os.path.exists(native_svg):
        check(inline is not None, f'{name}: no drawing on the page')
        if inline is not None:
            shape, _ = svg_shape(ET.fromstring(inline))
            check(svg_shape(ET.fromstring(inline)) == svg_shape(ET.parse(native_svg).getroot()),
                  f'{name}: the inline drawing is not the native one')
            if options.get('text') == 'strokes':
                check('text' not in shape, f'{name}: texts in strokes, yet {shape.get("text")} <text>')
            if options.get('at'):
                check(d.execute_script("return !!document.querySelector('#drawing g#reading')"),
                      f'{name}: set at {options["at"]}, yet no reading drawn')
    else:
        check(inline is None, f'{name}: a drawing shown for a refused one')
    if os.path.exists(native_svg):
        os.remove(native_svg)

    # Each download against the native file of the same command line.
    for label, option, file in OUTPUTS:
        target = os.path.join(OUT, 'native-' + file)
        if os.path.exists(target):
            os.remove(target)
        wrote = native([option] + ([] if option == '--json' else [target])
                       + expected_argv(options, answers, option))
        want = wrote.stdout if option == '--json' else (
            open(target, 'rb').read() if os.path.exists(target) else None)
        if wrote.returncode != 0:
            want = None
        d.find_element('xpath', f"//div[@id='downloads']/button[text()='{label}']").click()
        if want is None:
            check(label in says(d, 'downloads'), f'{name}: {label} refused without a word')
            time.sleep(0.3)
            check(not os.listdir(DOWNLOADS), f'{name}: {label} downloaded for a refused one')
        else:
            got = take_download(label, file)
            check(got == want, f'{name}: the {label} download is not the native file')
        if os.path.exists(target):
            os.remove(target)


def hints(d):
    """Each field says its default and syntax in the dialogue's own words,
    each option in its own line of --help."""
    d.get('about:blank')
    d.get(PAGE + '#1d/3/20s?unit=deg&radius=30')
    settled(d)
    transcript = native(json.loads(d.execute_script('return document.body.dataset.argv')))
    lines = transcript.stdout.decode().split('\n')
    hint = {f: d.find_element('id', f + '-hint').get_attribute('textContent')
            for f in ANSWER_IDS + ['opt-' + n for n in OPTION_NAMES]}
    for field in ['major', 'reading']:
        said = hint[field].split('\n')
        check(all(line in lines for line in said), f'{field}: a hint not the dialogue\'s: {said}')
        check('1-1/2' in hint[field] and "19°40'" in hint[field], f'{field}: no syntax in {said}')
    check(hint['subdivisions'] == 'default [8]', f"subdivisions: {hint['subdivisions']!r}")
    check(hint['span'] == 'default [19.666666667]', f"span: {hint['span']!r}")
    usage = native(['--help']).stdout.decode()
    for name in OPTION_NAMES:
        first = hint['opt-' + name].split('. ')[0]
        check(first != '' and first in usage, f'--{name}: its hint {first!r} is not in --help')


def fragments(d):
    """Designs linked by the URL: filled in and drawn on load."""
    cases = [('#1/8/1%2F32', ['1', '8', '1/32', '']),
             ('#10/10/0.05?min-pitch=1.5', ['10', '10', '0.05', '']),
             ('#1d/3/20s/19%C2%B040\'?unit=deg&radius=30', ['1d', '3', '20s', "19°40'"]),
             ('#10/10/0.02?length=150&parts', ['10', '10', '0.02', ''])]
    for hash_, fields in cases:
        d.get('about:blank')
        d.get(PAGE + hash_)
        settled(d)
        got = [d.find_element('id', f).get_attribute('value') for f in ANSWER_IDS]
        check(got == fields, f'{hash_}: fields {got}')
        argv = json.loads(d.execute_script('return document.body.dataset.argv'))
        report = d.find_element('id', 'report').get_attribute('textContent')
        check(report == native(argv).stdout.decode(), f'{hash_}: the report is not native')
        check(d.execute_script("return !!document.querySelector('#drawing svg')"),
              f'{hash_}: not drawn on load')
    # And typing writes the design into the fragment, a fraction's slash as %2F.
    d.get(PAGE)
    settled(d)
    type_design(d, {'min-pitch': '1.5'}, ['1', '8', '1/32'])
    got = d.execute_script('return location.hash')
    check(got == '#1/8/1%2F32?min-pitch=1.5', f'the fragment after typing is {got}')
    type_design(d, {'length': '150', 'parts': True, 'text': 'strokes', 'page': 'a4'}, ['10', '10', '0.02'])
    got = d.execute_script('return location.hash')
    check(got == '#10/10/0.02?length=150&parts&text=strokes&page=a4', f'the fragment after typing is {got}')


def keyboard(d):
    """Every control reached by Tab, each labelled; a download by Enter."""
    d.get('about:blank')
    d.get(PAGE + '#10/10/0.02')
    settled(d)
    controls = d.execute_script(
        "return [...document.querySelectorAll('input, select, button')].map(e => e.id || e.textContent)")
    unlabelled = d.execute_script(
        "return [...document.querySelectorAll('input, select')].filter(e => e.labels.length === 0)"
        ".map(e => e.id)")
    check(unlabelled == [], f'fields without a label: {unlabelled}')
    reached = []
    for _ in range(2 * len(controls)):
        d.switch_to.active_element.send_keys(Keys.TAB)
        el = d.switch_to.active_element
        reached.append(el.get_attribute('id') or el.text)
    check(set(controls) <= set(reached), f'not reached by Tab: {set(controls) - set(reached)}')
    for _ in range(2 * len(controls)):
        if d.switch_to.active_element.text == 'JSON':
            break
        d.switch_to.active_element.send_keys(Keys.TAB)
    d.switch_to.active_element.send_keys(Keys.ENTER)
    check(take_download('JSON', 'quorvel.json') == native(['--json', '10', '10', '0.02']).stdout,
          'the JSON by keyboard is not the native one')


def screenshots(d):
    """The caliper at two widths, and a 150 mm beam in parts: drawn, whole,
    within the viewport."""
    for hash_, name, sizes in [('#10/10/0.02', 'caliper', [(1280, 800), (320, 640)]),
                               ('#10/10/0.02?length=150&parts', 'parts', [(1280, 800)])]:
        drawn_within(d, hash_, name, sizes)
    viewport(d, 1280, 800)


def drawn_within(d, hash_, name, sizes):
    d.get('about:blank')
    d.get(PAGE + hash_)
    settled(d)
    for width, height in sizes:
        viewport(d, width, height)
        d.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')
        box = d.execute_script(
            "const r = document.querySelector('#drawing svg').getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight,"
            " document.documentElement.scrollWidth]")
        left, top, right, bottom, vw, vh, scroll_width = box
        shot = os.path.join(OUT, f'{name}-{width}x{height}.png')
        d.save_screenshot(shot)
        check(0 <= left and right <= vw and 0 <= top and bottom <= vh and right - left > vw / 2,
              f'{width}x{height}: the drawing at {box[:4]} is not within the viewport')
        check(scroll_width <= vw, f'{width}x{height}: the page is {scroll_width} px wide')
        image = Image.open(shot).convert('L')
        check(image.size == (width, height), f'{width}x{height}: a screenshot of {image.size}')
        crop = image.crop((int(left) + 1, int(top) + 1, int(right) - 1, int(bottom) - 1))
        dark = sum(1 for p in crop.getdata() if p < 128)
        share = dark / (crop.size[0] * crop.size[1])
        check(0.005 < share < 0.5, f'{name} {width}x{height}: the drawing is {share:.1%} dark (blank?)')


def offline(d):
    """Nothing is fetched from anywhere but the page's own folder; small."""
    d.get('about:blank')
    d.get(PAGE + '#10/10/0.02')
    settled(d)
    fetched = d.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)")
    check(all(u.startswith('file://') or u.startswith('data:') for u in fetched),
          f'fetched from elsewhere: {fetched}')
    total = sum(os.path.getsize(os.path.join(SITE, f)) for f in os.listdir(SITE))
    check(total < 400 * 1024, f'the page is {total} bytes')
    errors = [e for e in d.get_log('browser') if e['level'] == 'SEVERE']
    check(errors == [], f'console errors: {errors}')


def main():
    os.makedirs(DOWNLOADS, exist_ok=True)
    for f in os.listdir(DOWNLOADS):
        os.remove(os.path.join(DOWNLOADS, f))
    d = browser()
    try:
        d.get(PAGE)
        settled(d)
        for name, options, answers, blame in DESIGNS:
            one_design(d, name, options, answers, blame)
        hints(d)
        fragments(d)
        keyboard(d)
        screenshots(d)
        offline(d)
    finally:
        d.quit()
        shutil.rmtree(PROFILE, ignore_errors=True)
    if failures:
        print(f'{len(failures)} failures')
        return 1
    print(f'browser: {len(DESIGNS)} designs typed, their downloads, hints, fragments, keyboard,'
          ' screenshots: ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
