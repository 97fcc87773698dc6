// page.js: the page around the program. Every number, line and message on
// it comes from the program itself (quorvel.js: its C++ compiled to
// WebAssembly, run through web/entry.h); this script lays out the fields,
// passes them on as a command line, and shows what comes back.
//
//   index.html#10/10/0.02                 the metric caliper, drawn on load
//   index.html#1/8/1%2F32                 a fraction's own slash as %2F
//   index.html#10/10/0.05?min-pitch=1.5   options after '?', joined by '&'
//   index.html#1d/3/20s?unit=deg&radius=30&retrograde   a flag has no value
//   index.html#10/10/0.02?length=150&parts  a 150 mm beam and its vernier, to cut
'use strict';

// The dialogue's questions, in its order: a field each, named by the
// question itself. A field's hint is what the dialogue prints before its
// question (the default, the syntax), read from the last report that asked.
// A refusal or warning that begins with one of a field's `blame` is shown
// beside it; any other (the count's, made of all three) beside the last
// question the run asked.
const ANSWERS = [
  {id: 'major', question: 'distance spanned by one major division on main scale'},
  {id: 'subdivisions', question: 'number of subdivisions of one major division on main scale',
   blame: ['number of subdivisions must']},
  {id: 'reading', question: 'distance measured by one division on vernier scale',
   blame: ['distance measured by one division on vernier scale must']},
  {id: 'span', question: 'distance spanned by vernier scale', blame: ['distance spanned by vernier scale', 'with this span']},
];

// The options that shape the design and its drawing, one row each: the long
// option, its label, its kind (a value, a flag, or one of a few values), and
// what an empty field leaves (a choice's first value is the program's own
// default, left off the command line, and `empty` says what it does). A row's hint is its own line of
// --help.
// `blame` lists what, besides the option's own name, marks one of the
// program's messages as the row's, so that it is shown beside the field.
const OPTIONS = [
  {name: 'unit', label: 'Unit', kind: 'choice', values: ['mm', 'cm', 'in', 'deg', 'h']},
  {name: 'modulus', label: 'Modulus K', kind: 'value', empty: 'Empty: as the major division is typed.'},
  {name: 'retrograde', label: 'Retrograde', kind: 'flag'},
  {name: 'min-pitch', label: 'Minimum pitch', kind: 'value', empty: 'Empty: none.',
   blame: ['no modulus up to']},
  {name: 'choices', label: 'List the choices', kind: 'flag'},
  {name: 'radius', label: 'Radius', kind: 'value', empty: 'Empty: a straight scale.'},
  {name: 'turn', label: 'Whole turn', kind: 'value',
   empty: 'Empty: 360 degrees, 24 h. With a radius, in the answers\' unit: 2 for a 2 mm lead ' +
       'screw\'s dial, 720 for a sextant\'s arc'},
  {name: 'line-width', label: 'Line width', kind: 'value', blame: ['line width']},
  {name: 'length', label: 'Main scale length', kind: 'value',
   empty: 'Empty: from one major division before the zero to one past the vernier. ' +
       'In the answers\' unit: 150, or 360 for a whole circle'},
  {name: 'main-numbers', label: 'Main scale numbers', kind: 'choice', values: ['distance', 'count'],
   empty: 'distance (the default): the distance from the zero; count: the major divisions, 0, 1, 2'},
  {name: 'parts', label: 'Parts to cut', kind: 'flag'},
  {name: 'hole', label: 'Centre hole', kind: 'value',
   empty: 'Empty: 3 mm. In the drawing\'s unit (4, 0.125); with --parts and --radius only'},
  {name: 'text', label: 'Texts', kind: 'choice', values: ['font', 'strokes'],
   empty: 'font: text in the viewer\'s font; strokes: lines, as a laser engraves them'},
  {name: 'at', label: 'Vernier set at', kind: 'value',
   empty: 'Empty: at zero, no reading worked. 0 or more, as an answer is typed: 3.7, 12-17/50, 19°40\''},
  {name: 'scale', label: 'Drawn times true size', kind: 'value',
   empty: 'Empty: true size. Above 1, up to 50, in hundredths at most: 5, 2.5'},
  // The PDF's paper: only the PDF's run is given it (the program refuses
  // --page without --pdf).
  {name: 'page', label: 'PDF paper', kind: 'choice', values: ['fit', 'a4', 'a3', 'letter', 'legal'],
   only: '--pdf', empty: 'fit (the default): one page the drawing\'s size; a paper: tiled on its sheets'},
];

// What can be downloaded, a button each: the option that writes it and the
// file's name and type. `stdout` marks the one written to standard output.
const OUTPUTS = [
  {label: 'SVG', option: '--svg', file: 'quorvel.svg', type: 'image/svg+xml'},
  {label: 'DXF', option: '--dxf', file: 'quorvel.dxf', type: 'application/dxf'},
  {label: 'CSV', option: '--table', file: 'quorvel.csv', type: 'text/csv'},
  {label: 'PDF', option: '--pdf', file: 'quorvel.pdf', type: 'application/pdf'},
  {label: 'JSON', option: '--json', file: 'quorvel.json', type: 'application/json', stdout: true},
];

// Where a run's standard output and standard error are, in the module's
// memory (web/entry.h, kReport and kErrors), and where the preview is drawn.
const REPORT = '/run/report';
const ERRORS = '/run/errors';
const PREVIEW = '/run/preview.svg';
// An answer or option value is cut here: the command line is built on the
// module's stack.
const LONGEST = 4096;

const $ = (id) => document.getElementById(id);
const utf8 = new TextDecoder();
let program = null;  // the module, once loaded
let runs = 0;        // previews drawn, for whoever waits on one (the tests)

// Runs one command line in the module: its status, standard output (bytes),
// standard error, and the bytes of `file` when one is named and written.
function run(args, file) {
  const m = program;
  if (file) {
    try { m.FS.unlink(file); } catch (e) { /* not there yet */ }
  }
  const sp = m.stackSave();
  const strings = ['quorvel', ...args].map((a) => m.allocateUTF8OnStack(a));
  const argv = m.stackAlloc(4 * (strings.length + 1));
  strings.forEach((p, i) => { m.HEAP32[(argv >> 2) + i] = p; });
  m.HEAP32[(argv >> 2) + strings.length] = 0;
  const status = m._quorvel_web(strings.length, argv);
  m.stackRestore(sp);
  let bytes = null;
  if (file) {
    try { bytes = m.FS.readFile(file); } catch (e) { /* refused: none written */ }
  }
  return {status, out: m.FS.readFile(REPORT), errors: utf8.decode(m.FS.readFile(ERRORS)), bytes};
}

// --- the fields ------------------------------------------------------------

function element(tag, props, ...children) {
  const e = document.createElement(tag);
  Object.assign(e, props);
  e.append(...children);
  return e;
}

// A field's row: label, control, hint, and the place for what the program
// says of it.
function row(id, label, control, kind) {
  control.id = id;
  control.setAttribute('aria-describedby', `${id}-hint ${id}-says`);
  const says = element('span', {className: 'says', id: `${id}-says`});
  says.setAttribute('aria-live', 'polite');
  const hint = element('span', {className: 'hint', id: `${id}-hint`});
  const lab = element('label', {htmlFor: id}, label);
  const parts = kind === 'flag' ? [control, ' ', lab, hint, says] : [lab, control, hint, says];
  return element('div', {className: kind === 'flag' ? 'row flag' : 'row'}, ...parts);
}

function textField() {
  const input = element('input', {type: 'text', maxLength: LONGEST, spellcheck: false});
  input.setAttribute('autocapitalize', 'off');
  return input;
}

function buildFields() {
  for (const a of ANSWERS) {
    const input = textField();
    $('answers').append(row(a.id, a.question, input, 'value'));
  }
  for (const o of OPTIONS) {
    let control;
    if (o.kind === 'flag') {
      control = element('input', {type: 'checkbox'});
    } else if (o.kind === 'choice') {
      control = element('select', {}, ...o.values.map((v) => element('option', {value: v}, v)));
    } else {
      control = textField();
    }
    $('options').append(row(`opt-${o.name}`, `${o.label} (--${o.name})`, control, o.kind));
  }
  for (const o of OUTPUTS) {
    const b = element('button', {type: 'button'}, o.label);
    b.dataset.output = o.option;
    b.addEventListener('click', () => download(o));
    $('downloads').append(b);
  }
}

// Each option's hint: its line of the program's --help, and what empty means.
function optionHints() {
  const help = utf8.decode(run(['--help']).out).split('\n');
  for (const o of OPTIONS) {
    // An option without a line of its own (--hole, --page) is told of on
    // another's: that line is its hint.
    const own = help.find((l) => new RegExp(`^\\s+--${o.name}(\\s\\S+)?\\s{2,}`).test(l));
    const line = own || help.find((l) => new RegExp(`--${o.name}\\b`).test(l));
    // What follows the option and its argument; a line with no such gap
    // (`--parts, --hole D draw ...`) is all said.
    const said = line ? line.trim().split(/\s{2,}/).pop() : '';
    $(`opt-${o.name}-hint`).textContent = [said, o.empty || ''].filter(Boolean).join('. ');
  }
}

const control = (o) => $(`opt-${o.name}`);

// The command line the fields make: options first, then the answers (after
// "--" when one begins with '-'). Empty answers are Enter; an empty span is
// left off, which takes the proposal just as Enter does.
function commandLine(output) {
  const options = [];
  for (const o of OPTIONS) {
    if (o.only && o.only !== output) continue;
    const c = control(o);
    if (o.kind === 'flag') {
      if (c.checked) options.push(`--${o.name}`);
    } else if (o.kind === 'choice') {
      if (c.selectedIndex > 0) options.push(`--${o.name}`, c.value);
    } else if (c.value !== '') {
      options.push(`--${o.name}`, c.value.slice(0, LONGEST));
    }
  }
  const answers = ANSWERS.map((a) => $(a.id).value.slice(0, LONGEST));
  if (answers[3] === '') answers.pop();
  if (answers.some((a) => a.startsWith('-'))) answers.unshift('--');
  return {options, answers};
}

// A command line as a POSIX shell takes it.
function shellWords(args) {
  return args.map((a) => (/^[A-Za-z0-9._\/+=:,-]+$/.test(a) ? a : `'${a.replace(/'/g, `'\\''`)}'`))
      .join(' ');
}

// --- the fragment: the design as a link -------------------------------------

function fragment() {
  const answers = ANSWERS.map((a) => $(a.id).value);
  while (answers.length > 0 && answers[answers.length - 1] === '') answers.pop();
  const options = [];
  for (const o of OPTIONS) {
    const c = control(o);
    if (o.kind === 'flag') {
      if (c.checked) options.push(o.name);
    } else if (o.kind === 'choice') {
      if (c.selectedIndex > 0) options.push(`${o.name}=${encodeURIComponent(c.value)}`);
    } else if (c.value !== '') {
      options.push(`${o.name}=${encodeURIComponent(c.value)}`);
    }
  }
  const design = answers.map(encodeURIComponent).join('/');
  return options.length > 0 ? `${design}?${options.join('&')}` : design;
}

function decoded(text) {
  try { return decodeURIComponent(text); } catch (e) { return text; }
}

// Fills the fields from a fragment; what it does not name is emptied.
function load(hash) {
  const text = hash.replace(/^#/, '');
  const q = text.indexOf('?');
  const design = q < 0 ? text : text.slice(0, q);
  const given = new Map();
  for (const pair of (q < 0 ? '' : text.slice(q + 1)).split('&')) {
    if (pair === '') continue;
    const eq = pair.indexOf('=');
    given.set(decoded(eq < 0 ? pair : pair.slice(0, eq)), eq < 0 ? null : decoded(pair.slice(eq + 1)));
  }
  const answers = design === '' ? [] : design.split('/').map(decoded);
  ANSWERS.forEach((a, i) => { $(a.id).value = answers[i] || ''; });
  for (const o of OPTIONS) {
    const c = control(o);
    const v = given.has(o.name) ? given.get(o.name) : null;
    if (o.kind === 'flag') {
      c.checked = given.has(o.name);
    } else if (o.kind === 'choice') {
      c.selectedIndex = Math.max(0, o.values.indexOf(v));
    } else {
      c.value = v || '';
    }
  }
}

// --- what the program says --------------------------------------------------

// The answers' hints from a report: the lines before each question that
// the dialogue prints for it (its default, its syntax), and the default in
// brackets on the question's own line. A question the run did not reach
// says so. Gives the number of questions asked.
function answerHints(lines) {
  let asked = 0;
  let from = 0;
  ANSWERS.forEach((a, i) => {
    const at = lines.findIndex((l, n) => n >= from && l.startsWith(`${a.question} `));
    if (at < 0) {
      $(`${a.id}-hint`).textContent = 'not asked: the design stops before it';
      return;
    }
    asked = i + 1;
    let first = at;
    while (first > from && /^(default =|\{)/.test(lines[first - 1])) first -= 1;
    const shown = lines.slice(first, at);
    const bracket = lines[at].slice(a.question.length).match(/^ \[([^\]]*)\] \?/);
    if (bracket) shown.push(`default [${bracket[1]}]`);
    $(`${a.id}-hint`).textContent = shown.join('\n');
    from = at + 1;
  });
  return asked;
}

// Which field a line of standard error is about: the first option row it
// names, or whose marks it bears; else the drawing's.
function blamed(line) {
  let best = null;
  let bestAt = Infinity;
  for (const o of OPTIONS) {
    const marks = [`--${o.name}`, ...(o.blame || [])];
    for (const mark of marks) {
      const at = line.indexOf(mark);
      if (at >= 0 && at < bestAt) {
        best = `opt-${o.name}`;
        bestAt = at;
      }
    }
  }
  return best || 'drawing';
}

function say(id, text, kind) {
  const e = $(`${id}-says`);
  e.textContent = e.textContent ? `${e.textContent}\n${text}` : text;
  e.className = `says ${kind}`;
}

function clearSays() {
  for (const e of document.querySelectorAll('.says')) {
    e.textContent = '';
    e.className = 'says';
  }
}

// --- the run as you type ----------------------------------------------------

let drawn = null;  // the command line of the preview on screen

function render() {
  const {options, answers} = commandLine();
  const argv = JSON.stringify([...options, ...answers]);
  // A field left (its change event) or a fragment the fields already say.
  if (argv === drawn) return;
  drawn = argv;
  const shown = run([...options, '--svg', PREVIEW, ...answers], PREVIEW);
  const lines = utf8.decode(shown.out).split('\n');
  clearSays();
  $('report').textContent = utf8.decode(shown.out);
  // A refused command line has no report: the hints stay as they were.
  const asked = shown.status === 2 ? 0 : answerHints(lines);
  // The refusal or the warning in words, from the design's JSON, beside
  // the question after which the program said it.
  let design = null;
  if (shown.status !== 2) {
    const json = run(['--json', ...options, ...answers]);
    try { design = JSON.parse(utf8.decode(json.out)); } catch (e) { /* none written */ }
    const last = ANSWERS[Math.max(asked, 1) - 1];
    const field = (text) => (ANSWERS.find((a) => (a.blame || []).some((b) => text.startsWith(b))) || last).id;
    if (design && design.refusal) say(field(design.refusal), design.refusal, 'refusal');
    if (design && design.warning) say(field(design.warning), design.warning, 'warning');
  }
  for (const line of shown.errors.split('\n')) {
    // A refused design's "no drawing: WHY" is said beside its field already.
    if (line === '' || (design && design.refusal && line.endsWith(design.refusal))) continue;
    say(blamed(line), line.replace(/^quorvel: /, ''), shown.status === 0 ? 'warning' : 'refusal');
  }
  const svg = shown.bytes ? utf8.decode(shown.bytes).replace(/^<\?xml[^>]*\?>\s*/, '') : '';
  $('drawing').innerHTML = svg;
  $('command').textContent = shellWords(['quorvel', ...options, '--svg', 'quorvel.svg', ...answers]);
  const hash = `#${fragment()}`;
  if (location.hash !== hash && !(hash === '#' && location.hash === '')) {
    history.replaceState(null, '', hash);
  }
  runs += 1;
  document.body.dataset.runs = String(runs);
  document.body.dataset.argv = argv;
  document.body.dataset.status = String(shown.status);
}

// One preview a frame, however fast the keys come. `pending` is also the
// tests' sign that a preview is still to come.
let pending = false;
window.quorvelPending = () => pending;
function schedule() {
  if (pending) return;
  pending = true;
  requestAnimationFrame(() => {
    pending = false;
    render();
  });
}

// A download: the command line run again with that one output, as the
// native program would be run, and its bytes saved as they come.
function download(o) {
  const {options, answers} = commandLine(o.option);
  const path = `/run/${o.file}`;
  const r = o.stdout ? run([o.option, ...options, ...answers])
                     : run([o.option, path, ...options, ...answers], path);
  const bytes = o.stdout ? r.out : r.bytes;
  $('downloads-says').textContent = '';
  if (r.status !== 0 || bytes === null) {
    say('downloads', `${o.label}: ${r.errors.replace(/^quorvel: /gm, '').trim() || 'not written'}`,
        'refusal');
    return;
  }
  const url = URL.createObjectURL(new Blob([bytes], {type: o.type}));
  const a = element('a', {href: url, download: o.file});
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

buildFields();
$('fields').addEventListener('input', schedule);
$('fields').addEventListener('change', schedule);
window.addEventListener('hashchange', () => {
  load(location.hash);
  schedule();
});
Quorvel().catch((e) => {
  $('report').textContent = `This browser could not start the program: ${e}`;
  throw e;
}).then((m) => {
  program = m;
  optionHints();
  // The answers' hints before any design of the page's is run: the
  // all-defaults dialogue asks every question (a refused command line in
  // the fragment would leave them blank).
  answerHints(utf8.decode(run(['', '', '']).out).split('\n'));
  load(location.hash);
  render();
});
