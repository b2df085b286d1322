// Serves build/web on localhost: the pages, with the headers a page with threads needs
// (cross-origin isolation), compressed when the browser accepts it.
//   node serve.mjs [--port N] [--root DIR]      prints "serving http://127.0.0.1:PORT/"
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};
// The data file is WebP and Ogg Vorbis, already compressed (gzip would only cost seconds).
const compressible = new Set(['.html', '.js', '.wasm']);

export function startServer({ root, port = 0, host = '127.0.0.1' }) {
  const gzipped = new Map();  // path -> { mtimeMs, body }: each file is compressed once
  const server = http.createServer((req, res) => {
    let url;
    try {
      url = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const top = path.resolve(root);
    let file = path.normalize(path.join(top, url));
    if (file !== top && !file.startsWith(top + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (!err && st.isDirectory()) {
        if (!url.endsWith('/')) {
          res.writeHead(301, { Location: url + '/' }).end();
          return;
        }
        file = path.join(file, 'index.html');
        try { st = fs.statSync(file); } catch (e) { err = e; }
      }
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      const ext = path.extname(file);
      const headers = {
        'Content-Type': types[ext] || 'application/octet-stream',
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
        'Cache-Control': 'no-cache',
      };
      const gzip = compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      if (!gzip) {
        headers['Content-Length'] = st.size;
        res.writeHead(200, headers);
        if (req.method === 'HEAD') return res.end();
        fs.createReadStream(file).pipe(res);
        return;
      }
      let cached = gzipped.get(file);
      if (!cached || cached.mtimeMs !== st.mtimeMs) {
        cached = { mtimeMs: st.mtimeMs, body: zlib.gzipSync(fs.readFileSync(file), { level: 6 }) };
        gzipped.set(file, cached);
      }
      headers['Content-Encoding'] = 'gzip';
      headers['Content-Length'] = cached.body.length;
      headers['Vary'] = 'Accept-Encoding';
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : cached.body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, def) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : def;
  };
  const here = path.dirname(fileURLToPath(import.meta.url));
  const root = path.resolve(opt('--root', path.join(here, '..', '..', 'build', 'web')));
  const server = await startServer({ root, port: Number(opt('--port', '8080')) });
  const { port } = server.address();
  console.log(`serving http://127.0.0.1:${port}/ (from ${root}); Ctrl-C stops`);
}
