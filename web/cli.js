// cli.js: the WebAssembly program run by Node as the native one is run by a
// shell, for the tests that hold both to the same transcripts:
//   node web/cli.js build-web/site/quorvel.js --svg s.svg 10 10 0.02
// writes what `quorvel --svg s.svg 10 10 0.02` writes, s.svg included, and
// ends with its status. The current folder is the program's (Node's file
// system mounted there), so the files it names are real files; standard
// input is Node's own, read whole before the run.
'use strict';
const path = require('path');
const fs = require('fs');

const [modulePath, ...args] = process.argv.slice(2);
const Quorvel = require(path.resolve(modulePath));

Quorvel().then((m) => {
  m.FS.mkdir('/host');
  m.FS.mount(m.FS.filesystems.NODEFS, {root: process.cwd()}, '/host');
  m.FS.chdir('/host');
  // Emscripten's standard input is always its terminal device; a file or a
  // pipe given to Node is made the program's as what it is, a file, so that
  // the program tells the end of its input from a terminal's Ctrl-D.
  if (!process.stdin.isTTY) {
    m.FS.writeFile('/stdin', fs.readFileSync(0));
    m.FS.close(m.FS.streams[0]);
    m.FS.open('/stdin', 'r');  // the lowest free descriptor: 0
  }
  const sp = m.stackSave();
  const strings = ['quorvel', ...args].map((a) => m.allocateUTF8OnStack(a));
  const argv = m.stackAlloc(4 * (strings.length + 1));
  strings.forEach((p, i) => { m.HEAP32[(argv >> 2) + i] = p; });
  m.HEAP32[(argv >> 2) + strings.length] = 0;
  const status = m._quorvel_web(strings.length, argv);
  m.stackRestore(sp);
  // Where web/entry.h has the run write them.
  fs.writeSync(1, m.FS.readFile('/run/report'));
  fs.writeSync(2, m.FS.readFile('/run/errors'));
  process.exitCode = status;
});
