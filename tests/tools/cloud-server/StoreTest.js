// The test store's door, knocked on as a client that signs its own requests would.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');

const ROOT = path.join(__dirname, '../../..');
const SETTINGS = require(path.join(ROOT, 'resources/Developer/CloudSave.json'));
const BUCKET = SETTINGS.project0.bucket;
const OTHER_BUCKET = SETTINGS.standard.bucket;

let server;
let origin;

before(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'store-'));
  server = spawn(path.join(ROOT, 'tools/cloud-server'), ['--port', '0', '--dir', dir]);
  origin = await new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => {
      const ready = /(http:\S+) is ready/.exec(text);
      if (ready) resolve(ready[1]);
    });
    server.on('exit', reject);
  });
});

after(() => server.kill());

async function grant(folder, bucket, action) {
  const cipher = crypto.createCipheriv('aes-128-ecb', SETTINGS.credentialKey, null);
  const plain = `${SETTINGS.credentialWord}:${Math.floor(Date.now() / 1000)}:${folder}`;
  const credential = Buffer.concat([cipher.update(plain), cipher.final()]).toString('base64');
  const reply = await fetch(`${origin}/cos/tmpkey?bucket=${bucket}`, {
    method: 'POST',
    body: JSON.stringify({ action, credential }),
  });
  return reply.json();
}

// Signed as the store checks it: the target as it is sent, and the headers listed.
function signed(keys, method, target, body, hash = sha256(body)) {
  const date = new Date().toISOString().replace(/[-:]|\.\d+/g, '');
  const headers = {
    host: new URL(origin).host,
    'x-amz-content-sha256': hash,
    'x-amz-date': date,
    'x-amz-security-token': keys.token,
  };
  const names = Object.keys(headers).join(';');
  const lines = Object.entries(headers).map(([name, value]) => `${name}:${value}\n`).join('');
  const canonical = [method, target, '', lines, names, hash].join('\n');
  const scope = `${date.slice(0, 8)}/region/s3/aws4_request`;
  const text = ['AWS4-HMAC-SHA256', headers['x-amz-date'], scope, sha256(canonical)].join('\n');
  const hmac = (key, data) => crypto.createHmac('sha256', key).update(data).digest();
  const signature = [...scope.split('/'), text].reduce(hmac, `AWS4${keys.secretkey}`);
  headers.authorization = `AWS4-HMAC-SHA256 Credential=${keys.secretid}/${scope}, ` +
    `SignedHeaders=${names}, Signature=${signature.toString('hex')}`;
  return { method, headers, body: method === 'PUT' ? body : undefined };
}

const sha256 = (data) => crypto.createHash('sha256').update(data).digest('hex');
const send = (request, target) => fetch(origin + target, request);

test('a signed request within its grant is served', async () => {
  const put = await grant('ann', BUCKET, 'put');
  const get = await grant('ann', BUCKET, 'get');
  const target = `/${BUCKET}/ann/clouddata.zip`;
  assert.equal((await send(signed(put, 'PUT', target, 'the save'), target)).status, 200);
  const reply = await send(signed(get, 'GET', target, ''), target);
  assert.equal(await reply.text(), 'the save');
});

test('a body must have the hash that was signed', async () => {
  const keys = await grant('bob', BUCKET, 'put');
  const target = `/${BUCKET}/bob/clouddata.zip`;
  const captured = signed(keys, 'PUT', target, 'the save');
  assert.equal((await send({ ...captured, body: 'another' }, target)).status, 400);
  assert.equal((await send(signed(keys, 'PUT', target, 'x', sha256('y')), target)).status, 400);
  assert.equal((await send(captured, target)).status, 200);
});

test('the folder is read from the path alone', async () => {
  const folder = '?list-type=2&a=';
  const keys = await grant(folder, BUCKET, 'get');
  const target = `/${BUCKET}/${folder}/x`;
  const reply = await send(signed(keys, 'GET', target, ''), target);
  assert.equal(reply.status, 403);
  assert.doesNotMatch(await reply.text(), /ListBucketResult/);
});

test('a grant holds only in the bucket whose key service gave it', async () => {
  const keys = await grant('cy', BUCKET, 'put');
  const target = `/${OTHER_BUCKET}/cy/clouddata.zip`;
  assert.equal((await send(signed(keys, 'PUT', target, 'the save'), target)).status, 403);
  assert.equal((await grant('cy', 'elsewhere', 'put')).err_msg, 'unknown bucket');
});
