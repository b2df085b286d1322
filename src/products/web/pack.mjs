// Lays out one product's page from emscripten's script and wasm and the asset folders:
//   index.html        the page: loading screen, messages, the loader (page.js inlined); never cached for good
//   sw.js             the service worker that keeps every file for later visits and offline play
//   manifest.webmanifest, icon-192-H.png, icon-512-H.png   what a phone needs to install it
//   loading-H.webp    the loading screen's picture
//   game-H.js, game-H.wasm                                  the game
//   menu-H.pack       everything the menu needs: fetched first, before the menu takes a tap
//   rest-H.pack       every other asset: fetched in the background once the menu is up
// H is a hash of the file's bytes, so every name but the first four can be cached for good.
// A pack is a little-endian u32 header length, the header (JSON: [[path, bytes], ...]) and
// the files' bytes one after another.
//   node pack.mjs --product P --title T --emscripten DIR --generated DIR --sources DIR
//                 --pictures DIR --out DIR
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
function opt(name) {
  const i = args.indexOf(name);
  if (i < 0 || i + 1 >= args.length) {
    console.error(`pack: ${name} is missing`);
    process.exit(2);
  }
  return args[i + 1];
}
const product = opt('--product'), title = opt('--title');
const emOut = opt('--emscripten'), generated = opt('--generated'), sources = opt('--sources');
const pictures = opt('--pictures'), out = opt('--out');

// What the menu ("Splash", its consent panel and the ads it may show) reads, as paths under
// the generated assets without their extension; every source asset (scenes, prefabs,
// settings, names) goes with them. Everything else waits for the rest pack.
const menuAssets = [
  /^sprites\.json$/, /^creatures\.json$/, /^Sounds\/Music\/Menu$/, /^Sounds\/UI\//,
  /^Sprites\/Backgrounds\/(Day|Night)$/, /^Sprites\/Effects\/LightRays$/, /^Sprites\/UI\//, /^Sprites\/Ads\//,
];
// And every picture and sound that the menu's scene, or a prefab it places, names: a new one
// put there is in the menu's pack without anyone listing it.
function namedBy(file, seen = new Set()) {
  const names = new Set();
  if (seen.has(file) || !fs.existsSync(file)) return names;
  seen.add(file);
  (function walkJson(v) {
    if (typeof v === 'string') {
      if (/^(Sprites|Sounds)\//.test(v)) names.add(v);
      const prefab = /^Prefabs\/(.+)$/.exec(v);
      if (prefab) for (const n of namedBy(path.join(sources, 'prefabs', `${prefab[1]}.json`), seen)) names.add(n);
    } else if (v && typeof v === 'object') {
      Object.values(v).forEach(walkJson);
    }
  })(JSON.parse(fs.readFileSync(file, 'utf8')));
  return names;
}
const menuNamed = namedBy(path.join(sources, 'scenes', 'Splash.json'));
// The colours of the page around the game: the menu's sky.
const theme = '#4fb3e8', sky = '#bfe6fa';

function walk(dir, prefix = '') {
  const files = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const rel = prefix + e.name;
    if (e.isDirectory()) files.push(...walk(path.join(dir, e.name), rel + '/'));
    else if (e.isFile() && e.name !== '.assetgen-stamp') files.push(rel);
  }
  return files;
}

const hash = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const written = [];
// Writes NAME-HASH.EXT and gives that name.
function put(name, ext, bytes) {
  const file = `${name}-${hash(bytes)}${ext}`;
  fs.writeFileSync(path.join(out, file), bytes);
  written.push(file);
  return file;
}

function pack(entries) {
  const header = Buffer.from(JSON.stringify(entries.map((e) => [e.path, e.bytes.length])));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(header.length);
  return Buffer.concat([length, header, ...entries.map((e) => e.bytes)]);
}

const menu = [], rest = [];
for (const rel of walk(sources)) menu.push({ path: `/assets/${rel}`, bytes: fs.readFileSync(path.join(sources, rel)) });
for (const rel of walk(generated)) {
  const entry = { path: `/assets-generated/${rel}`, bytes: fs.readFileSync(path.join(generated, rel)) };
  const bare = rel.replace(/\.[^./]+$/, '');
  (menuAssets.some((re) => re.test(bare)) || menuNamed.has(bare) ? menu : rest).push(entry);
}
const packs = [
  { url: put('menu', '.pack', pack(menu)), files: menu.length },
  { url: put('rest', '.pack', pack(rest)), files: rest.length },
];
for (const p of packs) p.bytes = fs.statSync(path.join(out, p.url)).size;

const js = put('game', '.js', fs.readFileSync(path.join(emOut, 'index.js')));
const wasmBytes = fs.readFileSync(path.join(emOut, 'index.wasm'));
const wasm = put('game', '.wasm', wasmBytes);

// The icons: the menu's sky with the product's title across it.
const icons = {};
for (const size of [192, 512]) {
  const tmp = path.join(out, `.icon-${size}.png`);
  execFileSync('convert', [
    path.join(pictures, 'Sprites/Backgrounds/Day.png'), '-gravity', 'north', '-crop', '720x720+0+0', '+repage',
    '(', path.join(pictures, `Sprites/UI/Title${title.replace(/ /g, '')}.png`), '-resize', '660x', ')',
    '-gravity', 'center', '-composite', '-resize', `${size}x${size}`, '-strip', '-define', 'png:exclude-chunks=date,time', tmp,
  ]);
  icons[size] = put(`icon-${size}`, '.png', fs.readFileSync(tmp));
  fs.rmSync(tmp);
}

// The loading screen's picture is the large icon as a WebP: a fifth of the bytes, fetched
// while the page's first bytes matter most.
{
  const tmp = path.join(out, '.loading.webp');
  execFileSync('cwebp', ['-quiet', '-q', '85', path.join(out, icons[512]), '-o', tmp]);
  icons.loading = put('loading', '.webp', fs.readFileSync(tmp));
  fs.rmSync(tmp);
}

const manifest = {
  name: title, short_name: title, description: `${title}: a game for young children`,
  start_url: './', scope: './', display: 'fullscreen', orientation: 'portrait',
  background_color: sky, theme_color: theme,
  icons: [
    { src: icons[192], sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: icons[512], sizes: '512x512', type: 'image/png', purpose: 'any' },
  ],
};
fs.writeFileSync(path.join(out, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

const config = { title, js, wasm, wasmBytes: wasmBytes.length, packs, icons: [icons[192], icons[512], icons.loading] };
const page = fs.readFileSync(path.join(here, 'page.js'), 'utf8');
const html = fs.readFileSync(path.join(here, 'shell.html'), 'utf8')
  .replaceAll('@ZT_TITLE@', title).replaceAll('@ZT_THEME@', theme).replaceAll('@ZT_SKY@', sky)
  .replaceAll('@ZT_ICON_SMALL@', icons[192]).replaceAll('@ZT_PICTURE@', icons.loading)
  .replace('@ZT_PAGE_SCRIPT@', () => `var ztPage = ${JSON.stringify(config)};\n${page}`);
fs.writeFileSync(path.join(out, 'index.html'), html);

// The service worker names every file of this version: on a new version it drops the old ones.
const files = ['./', 'manifest.webmanifest', ...written];
const version = hash(Buffer.from(files.join('\n')));
const worker = fs.readFileSync(path.join(here, 'sw.js'), 'utf8')
  .replace('@ZT_CACHE@', 'zentorra-').replace('@ZT_VERSION@', version)
  .replace('@ZT_FILES@', JSON.stringify(files));
fs.writeFileSync(path.join(out, 'sw.js'), worker);

const total = fs.readdirSync(out).reduce((n, f) => n + fs.statSync(path.join(out, f)).size, 0);
console.log(`pack: ${product}: ${menu.length} files for the menu (${packs[0].bytes} bytes), ${rest.length} after it ` +
  `(${packs[1].bytes} bytes), ${total} bytes in all`);
