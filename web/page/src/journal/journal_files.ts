// The journal's files in a browser: a download of bytes the core made, and
// a file the pupil picks, read whole. A name the page suggests is made safe
// for every system's file names first.

const JournalFiles = {
  download(text: string, fileName: string, type: string): void {
    // A string's Blob is its UTF-8: the core's text is the file.
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has taken its copy once the click has been handled.
    setTimeout(() => URL.revokeObjectURL(url), 0);
  },

  // The name without what no file system takes (separators, reserved
  // characters, control characters), the dots and spaces at its ends
  // trimmed; `fallback` for a name with nothing left.
  safeName(name: string, fallback: string): string {
    // eslint-disable-next-line no-control-regex
    const safe = name.replace(/[\u0000-\u001f\u007f/\\:*?"<>|]/g, ' ').replace(/\s+/g, ' ')
      .replace(/^[\s.]+|[\s.]+$/g, '').slice(0, 100);
    return safe === '' ? fallback : safe;
  },
};
