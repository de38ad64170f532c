#!/usr/bin/env node
// Writes one standalone SVG per sprite listed in assets/icons.txt, taken from the game-icons set of the
// @iconify-json/game-icons package. Every shape is filled white so the renderer can tint it per use.
//
//   node tools/icons/extract-icons.mjs [--list FILE] [--icons FILE] [--out DIR] [--stamp FILE]
//   node tools/icons/extract-icons.mjs [--list FILE] --names FILE
//
// The list's grammar is described at the top of assets/icons.txt. Any error (unknown icon, malformed or
// duplicate line) is reported with its line number, and then nothing is written. With --names the list is
// only read, without the icon set, and the sprite names are written one a line (for the tests that check
// the list against the game).

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const spriteNamePattern = /^[A-Za-z][A-Za-z0-9_]*(\/[A-Za-z][A-Za-z0-9_]*)*$/;
const iconNamePattern = /^[a-z0-9]+(-[a-z0-9]+)*$/;
const modifiers = new Set(['hflip', 'vflip', 'rotate90', 'rotate180', 'rotate270']);
const fillColour = '#ffffff';

function parseArguments(argv) {
  const options = {
    list: path.join(repoRoot, 'assets', 'icons.txt'),
    icons: path.join(repoRoot, 'node_modules', '@iconify-json', 'game-icons', 'icons.json'),
    out: path.join(repoRoot, 'build', 'assets', 'icons'),
    stamp: null,
    names: null,
  };
  for (let i = 2; i < argv.length; i += 1) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in options) || i + 1 >= argv.length) {
      throw new Error(`usage: extract-icons.mjs [--list FILE] [--icons FILE] [--out DIR] [--stamp FILE] [--names FILE] (bad argument '${argv[i]}')`);
    }
    options[key] = path.resolve(argv[i + 1]);
    i += 1;
  }
  return options;
}

// One part of a sprite: an icon name with optional ":modifier" suffixes.
function parsePart(text) {
  const [icon, ...mods] = text.split(':');
  return {icon, mods};
}

// "a" is one icon; "a>b" shows a turning into b (a small at the top left, b large at the bottom right);
// "a+b", "a+b+c" and "a+b+c+d" set two to four icons side by side, in a triangle or in a grid.
function parseComposition(composition) {
  if (composition.includes('>')) {
    const parts = composition.split('>');
    return {layout: 'becomes', parts: parts.map(parsePart), arity: parts.length};
  }
  const parts = composition.split('+');
  return {layout: parts.length === 1 ? 'single' : 'group', parts: parts.map(parsePart), arity: parts.length};
}

export function parseList(text, fileLabel) {
  const entries = [];
  const errors = [];
  const seen = new Map();
  text.split(/\r?\n/).forEach((rawLine, index) => {
    const lineNumber = index + 1;
    const line = rawLine.trim();
    if (line === '' || line.startsWith('#')) return;
    const where = `${fileLabel}:${lineNumber}`;
    const fields = line.split(/\s+/);
    if (fields.length !== 2) {
      errors.push(`${where}: expected "<sprite name> <icon>", found ${fields.length} field(s): ${line}`);
      return;
    }
    const [name, composition] = fields;
    if (!spriteNamePattern.test(name)) {
      errors.push(`${where}: malformed sprite name '${name}' (letters, digits and '_', folders split by '/')`);
      return;
    }
    const folded = name.toLowerCase();
    if (seen.has(folded)) {
      errors.push(`${where}: sprite '${name}' is already listed on line ${seen.get(folded)}`);
      return;
    }
    seen.set(folded, lineNumber);
    const parsed = parseComposition(composition);
    if ((parsed.layout === 'becomes' && parsed.arity !== 2) || parsed.arity > 4) {
      errors.push(`${where}: '${composition}' must be one icon, 'a>b', or two to four icons joined by '+'`);
      return;
    }
    for (const part of parsed.parts) {
      if (!iconNamePattern.test(part.icon)) {
        errors.push(`${where}: malformed icon name '${part.icon}' in '${composition}'`);
        return;
      }
      const unknown = part.mods.filter((mod) => !modifiers.has(mod));
      if (unknown.length > 0) {
        errors.push(`${where}: unknown modifier '${unknown[0]}' (known: ${[...modifiers].join(', ')})`);
        return;
      }
    }
    entries.push({name, composition, lineNumber, where, ...parsed});
  });
  return {entries, errors};
}

// Resolves an icon or alias of the set into {body, left, top, width, height, rotate, hFlip, vFlip}.
function resolveIcon(set, name) {
  const chain = [];
  let current = name;
  while (!(current in set.icons)) {
    const alias = set.aliases?.[current];
    if (!alias || chain.length > 8) return null;
    chain.push(alias);
    current = alias.parent;
  }
  const base = set.icons[current];
  const icon = {
    body: base.body,
    left: base.left ?? set.left ?? 0,
    top: base.top ?? set.top ?? 0,
    width: base.width ?? set.width ?? 16,
    height: base.height ?? set.height ?? 16,
    rotate: base.rotate ?? 0,
    hFlip: base.hFlip ?? false,
    vFlip: base.vFlip ?? false,
  };
  for (const alias of chain.reverse()) {
    for (const key of ['left', 'top', 'width', 'height']) {
      if (alias[key] !== undefined) icon[key] = alias[key];
    }
    icon.rotate += alias.rotate ?? 0;
    icon.hFlip = icon.hFlip !== (alias.hFlip ?? false);
    icon.vFlip = icon.vFlip !== (alias.vFlip ?? false);
  }
  return icon;
}

function applyModifiers(icon, mods) {
  const result = {...icon};
  for (const mod of mods) {
    if (mod === 'hflip') result.hFlip = !result.hFlip;
    if (mod === 'vflip') result.vFlip = !result.vFlip;
    if (mod === 'rotate90') result.rotate += 1;
    if (mod === 'rotate180') result.rotate += 2;
    if (mod === 'rotate270') result.rotate += 3;
  }
  return result;
}

// Bakes flips and quarter turns into the body; returns the body and its view box.
function bakeTransforms(icon) {
  const box = {left: icon.left, top: icon.top, width: icon.width, height: icon.height};
  const transforms = [];
  let rotate = icon.rotate;
  if (icon.hFlip) {
    if (icon.vFlip) {
      rotate += 2;
    } else {
      transforms.push(`translate(${box.width + box.left} ${-box.top})`, 'scale(-1 1)');
      box.left = 0;
      box.top = 0;
    }
  } else if (icon.vFlip) {
    transforms.push(`translate(${-box.left} ${box.height + box.top})`, 'scale(1 -1)');
    box.left = 0;
    box.top = 0;
  }
  const quarter = ((rotate % 4) + 4) % 4;
  if (quarter === 1) {
    const c = box.height / 2 + box.top;
    transforms.unshift(`rotate(90 ${c} ${c})`);
  } else if (quarter === 2) {
    transforms.unshift(`rotate(180 ${box.width / 2 + box.left} ${box.height / 2 + box.top})`);
  } else if (quarter === 3) {
    const c = box.width / 2 + box.left;
    transforms.unshift(`rotate(-90 ${c} ${c})`);
  }
  if (quarter % 2 === 1) {
    [box.left, box.top] = [box.top, box.left];
    [box.width, box.height] = [box.height, box.width];
  }
  let body = icon.body.replaceAll('currentColor', fillColour);
  if (transforms.length > 0) body = `<g transform="${transforms.join(' ')}">${body}</g>`;
  return {body, box};
}

// Cells of each layout, as fractions of the canvas: [x, y, size].
function cellsFor(layout, arity) {
  if (layout === 'single') return [[0, 0, 1]];
  if (layout === 'becomes') return [[0, 0, 0.5], [0.38, 0.38, 0.62]];
  if (arity === 2) return [[0, 0.25, 0.5], [0.5, 0.25, 0.5]];
  if (arity === 3) return [[0.25, 0, 0.5], [0, 0.5, 0.5], [0.5, 0.5, 0.5]];
  return [[0, 0, 0.5], [0.5, 0, 0.5], [0, 0.5, 0.5], [0.5, 0.5, 0.5]];
}

const round = (value) => Number(value.toFixed(4));

function renderSprite(entry, baked) {
  if (entry.layout === 'single') {
    const {body, box} = baked[0];
    return svgDocument(box, body);
  }
  const size = Math.max(...baked.map(({box}) => Math.max(box.width, box.height)));
  const canvas = {left: 0, top: 0, width: size, height: size};
  const groups = cellsFor(entry.layout, entry.arity).map(([x, y, fraction], i) => {
    const {body, box} = baked[i];
    const scale = (fraction * size) / Math.max(box.width, box.height);
    const offsetX = x * size + (fraction * size - box.width * scale) / 2 - box.left * scale;
    const offsetY = y * size + (fraction * size - box.height * scale) / 2 - box.top * scale;
    return `<g transform="translate(${round(offsetX)} ${round(offsetY)}) scale(${round(scale)})">${body}</g>`;
  });
  return svgDocument(canvas, groups.join(''));
}

function svgDocument(box, body) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${box.width}" height="${box.height}" ` +
    `viewBox="${box.left} ${box.top} ${box.width} ${box.height}">${body}</svg>\n`
  );
}

function suggestions(set, icon) {
  const words = icon.split('-').filter((word) => word.length > 2);
  const names = Object.keys(set.icons);
  const close = names.filter((name) => words.some((word) => name.includes(word))).slice(0, 5);
  return close.length > 0 ? ` (similar: ${close.join(', ')})` : '';
}

function listSvgFiles(dir, prefix = '') {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((item) => {
    const relative = prefix ? `${prefix}/${item.name}` : item.name;
    if (item.isDirectory()) return listSvgFiles(path.join(dir, item.name), relative);
    return item.name.endsWith('.svg') ? [relative] : [];
  });
}

// Builds every listed sprite's SVG: a map from output file ("Dice/plus.svg") to its text, and the errors.
export function buildDocuments(listText, set, listLabel) {
  const {entries, errors} = parseList(listText, listLabel);
  const documents = new Map();
  for (const entry of entries) {
    const baked = [];
    for (const part of entry.parts) {
      const icon = resolveIcon(set, part.icon);
      if (!icon) {
        errors.push(`${entry.where}: no icon '${part.icon}' in the game-icons set for sprite '${entry.name}'${suggestions(set, part.icon)}`);
        break;
      }
      baked.push(bakeTransforms(applyModifiers(icon, part.mods)));
    }
    if (baked.length === entry.parts.length) documents.set(`${entry.name}.svg`, renderSprite(entry, baked));
  }
  return {documents, errors};
}

function reportErrors(errors) {
  for (const error of errors) console.error(`extract-icons: ${error}`);
  console.error(`extract-icons: ${errors.length} error(s); nothing written`);
  process.exit(1);
}

function listLabelOf(listPath) {
  const relative = path.relative(process.cwd(), listPath);
  return relative && !relative.startsWith('..') ? relative : listPath;
}

function writeNames(options) {
  const {entries, errors} = parseList(fs.readFileSync(options.list, 'utf8'), listLabelOf(options.list));
  if (errors.length > 0) reportErrors(errors);
  fs.mkdirSync(path.dirname(options.names), {recursive: true});
  fs.writeFileSync(options.names, entries.map((entry) => `${entry.name}\n`).join(''));
}

function main() {
  const options = parseArguments(process.argv);
  if (options.names) {
    writeNames(options);
    return;
  }
  if (!fs.existsSync(options.icons)) {
    throw new Error(`icon set not found: ${options.icons} (run 'npm ci' in the repository root)`);
  }
  const set = JSON.parse(fs.readFileSync(options.icons, 'utf8'));
  const {documents, errors} = buildDocuments(fs.readFileSync(options.list, 'utf8'), set, listLabelOf(options.list));
  if (errors.length > 0) reportErrors(errors);

  fs.mkdirSync(options.out, {recursive: true});
  for (const stale of listSvgFiles(options.out)) {
    if (!documents.has(stale)) fs.rmSync(path.join(options.out, stale));
  }
  for (const [file, document] of documents) {
    const target = path.join(options.out, file);
    fs.mkdirSync(path.dirname(target), {recursive: true});
    // Unchanged files keep their time stamps so nothing downstream rebuilds for nothing.
    if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== document) fs.writeFileSync(target, document);
  }
  if (options.stamp) fs.writeFileSync(options.stamp, `${documents.size} icons\n`);
  console.log(`extract-icons: ${documents.size} icons in ${options.out}`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    main();
  } catch (error) {
    console.error(`extract-icons: ${error.message}`);
    process.exit(1);
  }
}
