// node --test tools/icons/extract-icons.test.mjs
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {buildDocuments, parseList} from './extract-icons.mjs';

const fakeSet = {
  prefix: 'game-icons',
  width: 512,
  height: 512,
  icons: {
    hearts: {body: '<path fill="currentColor" d="M1 1h10v10z"/>'},
    spades: {body: '<path fill="currentColor" d="M2 2h8v8z"/>'},
    tall: {body: '<path fill="currentColor" d="M0 0h4v8z"/>', width: 256},
  },
  aliases: {heart: {parent: 'hearts'}, flipped: {parent: 'hearts', hFlip: true}},
};

test('a single icon becomes a standalone white SVG with the icon view box', () => {
  const {documents, errors} = buildDocuments('Cards/Hearts hearts\nnarrow tall\n', fakeSet, 'icons.txt');
  assert.deepEqual(errors, []);
  const svg = documents.get('Cards/Hearts.svg');
  assert.match(svg, /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" width="512" height="512" viewBox="0 0 512 512">/);
  assert.match(svg, /fill="#ffffff"/);
  assert.doesNotMatch(svg, /currentColor/);
  assert.match(documents.get('narrow.svg'), /width="256" height="512" viewBox="0 0 256 512"/);
});

test('aliases resolve to their parent and carry their flips', () => {
  const {documents, errors} = buildDocuments('a heart\nb flipped\nc hearts:vflip\n', fakeSet, 'icons.txt');
  assert.deepEqual(errors, []);
  assert.match(documents.get('a.svg'), /M1 1h10v10z/);
  assert.match(documents.get('b.svg'), /scale\(-1 1\)/);
  assert.match(documents.get('c.svg'), /scale\(1 -1\)/);
});

test('compositions place every part inside the canvas', () => {
  const {documents, errors} = buildDocuments('turn hearts>spades\npair hearts+spades\nfour hearts+spades+hearts+spades\n', fakeSet, 'x');
  assert.deepEqual(errors, []);
  assert.equal((documents.get('turn.svg').match(/<g transform=/g) ?? []).length, 2);
  assert.equal((documents.get('four.svg').match(/<g transform=/g) ?? []).length, 4);
  for (const [, svg] of documents) {
    for (const [, x, y, scale] of svg.matchAll(/translate\(([-\d.]+) ([-\d.]+)\) scale\(([\d.]+)\)/g)) {
      assert.ok(Number(x) >= 0 && Number(y) >= 0 && Number(x) + 512 * Number(scale) <= 512.001, svg);
    }
  }
});

test('every problem is reported with its line, and nothing is built', () => {
  const list = [
    '# comment',
    'ok hearts',
    'Ok spades',          // duplicate, case-insensitively
    '9bad hearts',        // malformed name
    'missing no-such-icon',
    'extra hearts spades', // three fields
    'mod hearts:spin',    // unknown modifier
    'many hearts+spades+hearts+spades+hearts',
  ].join('\n');
  const {errors} = buildDocuments(list, fakeSet, 'icons.txt');
  assert.equal(errors.length, 6);
  assert.match(errors[0], /^icons.txt:3: sprite 'Ok' is already listed on line 2/);
  assert.match(errors[1], /^icons.txt:4: malformed sprite name '9bad'/);
  assert.match(errors[2], /^icons.txt:6: expected "<sprite name> <icon>"/);
  assert.match(errors[3], /^icons.txt:7: unknown modifier 'spin'/);
  assert.match(errors[4], /^icons.txt:8: /);
  assert.match(errors[5], /^icons.txt:5: no icon 'no-such-icon'/);
});

test('the list grammar accepts folders and the item names the game stores', () => {
  const {entries, errors} = parseList('Items/cellEmpty hearts\nItems/item_extraMana spades\n', 'x');
  assert.deepEqual(errors, []);
  assert.deepEqual(entries.map((entry) => entry.name), ['Items/cellEmpty', 'Items/item_extraMana']);
});
