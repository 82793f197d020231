// A client of the journal's calls in the page's core (lab-core.js), as
// doc/web-journal-core.md describes them: the bytes of a file and the text
// of a request are copied into the module's memory, the answer is read back
// as JSON. The page's own client does the same.

import { createRequire } from 'node:module';
import { resolve } from 'node:path';

export async function loadJournalCore(corePath) {
  const createLabCore = createRequire(import.meta.url)(resolve(corePath));
  const m = await createLabCore();

  // Copies bytes into the module's memory for the length of one call.
  const withBytes = (bytes, use) => {
    const at = m._malloc(Math.max(bytes.length, 1));
    try {
      m.HEAPU8.set(bytes, at);
      return use(at, bytes.length);
    } finally {
      m._free(at);
    }
  };

  return {
    setSeparator(separator) { m.ccall('lab_set_separator', null, ['string'], [separator]); },
    // «Открыть…»: a file's bytes (a Uint8Array) and its name.
    read(bytes, fileName) { return JSON.parse(this.readText(bytes, fileName)); },
    // The same with the answer's JSON text as it is.
    readText(bytes, fileName) {
      return withBytes(bytes, (at, length) =>
        m.ccall('lab_journal_read', 'string', ['number', 'number', 'string'],
          [at, length, fileName]));
    },
    // Any other call: a request object, answered by an object.
    call(request) {
      return JSON.parse(this.callText(JSON.stringify(request)));
    },
    // The same with the request's JSON text and the answer's, as they are.
    callText(text) {
      return withBytes(new TextEncoder().encode(text), (at, length) =>
        m.ccall('lab_journal_call', 'string', ['number', 'number'], [at, length]));
    },
  };
}
