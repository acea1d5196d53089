// What the register's sync decides without a browser: which addresses a
// password may be sent to, what a server's answers mean, and which version
// of a tank edited on two devices is shown and kept.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import {
  basicAuthorization, databaseOutcome, differingFields, DOSE_FIELDS, latestVersion, resolution, serverAddress,
  sessionOutcome,
} from '../../web/register/sharing.js';

it('takes https addresses, and plain http only to this machine', () => {
  const rows = [
    { typed: ' https://couch.example.org:6984/ ', want: { url: 'https://couch.example.org:6984' } },
    { typed: 'https://example.org/couch//', want: { url: 'https://example.org/couch' } },
    { typed: 'http://localhost:5984', want: { url: 'http://localhost:5984' } },
    { typed: 'http://[::1]:5984', want: { url: 'http://[::1]:5984' } },
    { typed: 'http://192.168.1.20:5984', want: { problem: 'plain' } },
    { typed: 'http://localhost.example.org', want: { problem: 'plain' } },
    { typed: 'https://cellar:grapes@couch.example.org', want: { problem: 'credentials' } },
    { typed: 'https://couch.example.org/?password=grapes', want: { problem: 'address' } },
    { typed: 'couch.example.org', want: { problem: 'address' } },
  ];
  for (const { typed, want } of rows) assert.deepEqual(serverAddress(typed), want, typed);
});

it('tells a refused account from a refused database', () => {
  const rows = [
    { session: [200, { userCtx: { name: 'cellar' } }], database: 200, want: ['ok', 'ok'] },
    // A server that took no notice of the credentials names nobody.
    { session: [200, { userCtx: { name: null } }], database: 401, want: ['password', 'refused'] },
    { session: [401, { error: 'unauthorized' }], database: 401, want: ['password', 'refused'] },
    { session: [200, { userCtx: { name: 'cellar' } }], database: 404, want: ['ok', 'missing'] },
    { session: [200, { userCtx: { name: 'cellar' } }], database: 403, want: ['ok', 'refused'] },
    { session: [502, null], database: 500, want: ['server', 'server'] },
  ];
  for (const { session, database, want } of rows) {
    assert.deepEqual([sessionOutcome(...session), databaseOutcome(database)], want, JSON.stringify(session));
  }
  assert.equal(basicAuthorization('cellier', 'mot dé passe'),
    `Basic ${Buffer.from('cellier:mot dé passe').toString('base64')}`);
});

it('shows the version edited last, whatever revision won, and keeps the chosen one', () => {
  const version = (rev, edited, volume, target = '35') => ({ _id: 'tank:t', _rev: rev, edited, volume, target,
    unit: 'hl', target_kind: 'free' });
  const rows = [
    { versions: [version('3-a', '2026-12-07T10:00:00Z', '25'), version('3-f', '2026-12-07T10:05:00Z', '30')],
      shown: '3-f', differing: ['volume'] },
    { versions: [version('4-f', '2026-12-07T11:00:00Z', '25', '30'), version('3-a', '2026-12-07T10:00:00Z', '25')],
      shown: '4-f', differing: ['target'] },
    // An edit with no time (made before edits carried one) is the oldest;
    // the same time on both, the higher revision, so every device agrees.
    { versions: [version('2-b', undefined, '20'), version('2-a', '2026-12-07T09:00:00Z', '20')],
      shown: '2-a', differing: [] },
    { versions: [version('2-a', '2026-12-07T09:00:00Z', '20'), version('2-b', '2026-12-07T09:00:00Z', '21')],
      shown: '2-b', differing: ['volume'] },
  ];
  for (const { versions, shown, differing } of rows) {
    assert.equal(latestVersion(versions)._rev, shown);
    assert.equal(latestVersion([...versions].reverse())._rev, shown);
    assert.deepEqual(differingFields(versions, DOSE_FIELDS), differing);
  }
  const [kept, ...dropped] = resolution({ ...version('3-a', '2026-12-07T10:00:00Z', '25'), _conflicts: ['3-f'] },
    [version('3-f', 'x', '30'), version('3-a', 'y', '25'), version('3-c', 'z', '28')],
    new Date('2026-12-08T08:00:00Z'));
  assert.deepEqual(kept, { ...version('3-a', '2026-12-08T08:00:00.000Z', '25') });
  assert.deepEqual(dropped, [{ _id: 'tank:t', _rev: '3-f', _deleted: true },
    { _id: 'tank:t', _rev: '3-c', _deleted: true }]);
});
