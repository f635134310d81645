// Synthesises the game's sounds into resources/sounds/. Run: node tools/sounds/make-sounds.mjs
// Nothing here is random, so a run that changes no note changes no file.
import { mkdirSync, writeFileSync } from 'node:fs';

const RATE = 22050; // samples a second
const FOLDER = new URL('../../resources/sounds/', import.meta.url);

// An instrument has an attack in seconds, and partials of
// [multiple of the pitch, loudness, seconds to fall to 1/e].
const MARIMBA = { attack: 0.004, partials: [[1, 1, 0.36], [4, 0.2, 0.08], [9.2, 0.03, 0.025]] };
const KEYS = { attack: 0.03, partials: [[1, 1, 0.9], [2, 0.18, 0.5], [3, 0.05, 0.3]] };
const BASS = { attack: 0.012, partials: [[1, 1, 0.55], [2, 0.4, 0.35], [3, 0.12, 0.2]] };
const BELL = { attack: 0.003, partials: [[1, 1, 0.22], [2, 0.25, 0.15], [3, 0.1, 0.08]] };
const WOOD = { attack: 0.001, partials: [[1, 1, 0.014], [2.4, 0.35, 0.006]] };

// A bar is eight quavers; '.' is a rest. The last bar leads back into the first.
const QUAVER = 0.39; // seconds
const BARS = [
  { bass: 'C3', chord: 'G3 C4 E4', tune: 'E5 .  G5 E5 D5 .  C5 . ' },
  { bass: 'A2', chord: 'G3 C4 E4', tune: 'A4 .  C5 E5 .  .  D5 C5' },
  { bass: 'F2', chord: 'A3 C4 F4', tune: 'A4 .  C5 F5 E5 .  C5 . ' },
  { bass: 'G2', chord: 'G3 B3 D4', tune: 'D5 .  .  .  .  G4 B4 D5' },
  { bass: 'C3', chord: 'G3 C4 E4', tune: 'E5 .  G5 E5 A5 .  G5 . ' },
  { bass: 'A2', chord: 'A3 C4 E4', tune: 'E5 .  C5 A4 .  .  C5 E5' },
  { bass: 'D3', chord: 'A3 C4 F4', tune: 'F5 .  E5 D5 .  A4 C5 . ' },
  { bass: 'G2', chord: 'G3 B3 D4', tune: 'B4 .  G4 .  .  .  D5 . ' },
];

const notesOf = (text) => text.trim().split(/ +/);
const silence = (seconds) => new Float64Array(Math.round(seconds * RATE));

// The pitch in hertz of a natural note such as 'A4'.
function pitchOf([letter, octave]) {
  const semitonesFromA4 = 'C.D.EF.G.A.B'.indexOf(letter) - 9 + 12 * (octave - 4);
  return 440 * 2 ** (semitonesFromA4 / 12);
}

// Adds a note. What rings past the end wraps round to the start, which makes a loop seamless;
// a sound that plays once must be long enough for its last note to die away.
function strike(track, instrument, note, seconds, loudness) {
  const start = Math.round(seconds * RATE);
  for (const [multiple, level, decay] of instrument.partials) {
    const hertz = pitchOf(note) * multiple;
    if (hertz >= RATE / 2) continue; // It would fold back as a false note.
    const length = 8 * decay * RATE; // 70 dB down by then
    for (let i = 0; i < length; i++) {
      const time = i / RATE;
      const envelope = Math.min(1, time / instrument.attack) * Math.exp(-time / decay);
      const wave = Math.sin(2 * Math.PI * hertz * time);
      track[(start + i) % track.length] += loudness * level * envelope * wave;
    }
  }
}

function music() {
  const track = silence(BARS.length * 8 * QUAVER);
  BARS.forEach(({ bass, chord, tune }, bar) => {
    // Every second quaver comes a little late, for a lilt.
    const at = (quaver) => (bar * 8 + quaver + (quaver % 2) * 0.12) * QUAVER;
    strike(track, BASS, bass, at(0), 0.5);
    strike(track, BASS, bass, at(4), 0.34);
    notesOf(chord).forEach((note, voice) => {
      const strum = voice * 0.025;
      strike(track, KEYS, note, at(2) + strum, 0.17);
      strike(track, KEYS, note, at(5) + strum, 0.1);
    });
    notesOf(tune).forEach((note, quaver) => {
      if (note === '.') return;
      strike(track, MARIMBA, note, at(quaver), quaver % 2 ? 0.55 : 0.7);
      strike(track, MARIMBA, note, at(quaver) + 0.21, 0.08); // a faint echo, for some room
    });
  });
  return track;
}

function click() {
  const track = silence(0.12);
  strike(track, WOOD, 'G5', 0, 1);
  return track;
}

function win() {
  const track = silence(2.2);
  notesOf('G4 C5 E5 G5').forEach((note, step) => strike(track, BELL, note, step * 0.09, 0.8));
  notesOf('C4 E5 G5').forEach((note) => strike(track, BELL, note, 0.42, 0.45));
  strike(track, BELL, 'C6', 0.42, 1);
  return track;
}

// Writes mono 16-bit WAV, scaled so that the loudest sample is `peak` of full scale.
function save(name, track, peak) {
  const loudest = track.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
  const file = Buffer.alloc(44 + 2 * track.length);
  file.write('RIFF', 0);
  file.writeUInt32LE(file.length - 8, 4);
  file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16); // size of the format chunk
  file.writeUInt16LE(1, 20); // PCM
  file.writeUInt16LE(1, 22); // channels
  file.writeUInt32LE(RATE, 24);
  file.writeUInt32LE(2 * RATE, 28); // bytes a second
  file.writeUInt16LE(2, 32); // bytes a sample
  file.writeUInt16LE(16, 34); // bits a sample
  file.write('data', 36);
  file.writeUInt32LE(2 * track.length, 40);
  const gain = (32767 * peak) / loudest;
  track.forEach((sample, i) => file.writeInt16LE(Math.round(sample * gain), 44 + 2 * i));
  writeFileSync(new URL(name, FOLDER), file);
}

mkdirSync(FOLDER, { recursive: true });
// The music and one effect together stay below full scale.
save('music.wav', music(), 0.35);
save('click.wav', click(), 0.45);
save('win.wav', win(), 0.6);
