// Serves build/web on localhost, as a good static host would: compressed when the browser
// accepts it, with validators (a second visit's page is a 304), and the files whose names
// carry their content's hash cached for good.
//   node serve.mjs [--port N] [--root DIR]      prints "serving http://127.0.0.1:PORT/"
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.pack': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
// The rest pack is WebP and Ogg Vorbis, already compressed, but the menu's holds the scenes'
// JSON as well: each file is compressed once, so it costs the server nothing after that.
const compressible = new Set(['.html', '.js', '.wasm', '.pack', '.webmanifest', '.json']);
const hashed = /-[0-9a-f]{12}\.[a-z]+$/;

export function startServer({ root, port = 0, host = '127.0.0.1' }) {
  const gzipped = new Map();  // path -> { mtimeMs, body }: each file is compressed once
  // What went out, headers included: server.sent.bytes, and each answer in server.sent.files.
  const sockets = new Set();
  let closedBytes = 0;
  const sent = {
    files: [],
    get bytes() { let n = closedBytes; for (const s of sockets) n += s.bytesWritten; return n; },
  };
  const server = http.createServer((req, res) => {
    res.on('finish', () => sent.files.push({ url: req.url, status: res.statusCode, bytes: Number(res.getHeader('Content-Length') || 0) }));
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
      const gzip = compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      const etag = `"${st.size.toString(16)}-${Math.round(st.mtimeMs).toString(16)}${gzip ? '-gz' : ''}"`;
      const headers = {
        'Content-Type': types[ext] || 'application/octet-stream',
        'Cache-Control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'ETag': etag,
        'Last-Modified': st.mtime.toUTCString(),
        'Vary': 'Accept-Encoding',
      };
      if ((req.headers['if-none-match'] || '').split(/\s*,\s*/).includes(etag)) {
        res.writeHead(304, headers).end();
        return;
      }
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
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : cached.body);
    });
  });
  server.sent = sent;
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => { closedBytes += socket.bytesWritten; sockets.delete(socket); });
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
