-- Accounts, sessions, per-player data, statistics and title data.
CREATE TABLE accounts (
  player_id text PRIMARY KEY,
  device_id text UNIQUE,
  custom_id text UNIQUE,
  display_name text UNIQUE,
  created bigint NOT NULL
);
-- Only a hash of each ticket is kept: a copy of the table opens no session.
CREATE TABLE sessions (
  token_hash bytea PRIMARY KEY,
  player_id text NOT NULL REFERENCES accounts (player_id),
  expires bigint NOT NULL
);
CREATE INDEX sessions_expires ON sessions (expires);
CREATE TABLE player_data (
  player_id text NOT NULL REFERENCES accounts (player_id),
  key text NOT NULL,
  value text NOT NULL,
  updated bigint NOT NULL,
  PRIMARY KEY (player_id, key)
);
CREATE TABLE statistics (
  name text PRIMARY KEY,
  first_period bigint NOT NULL
);
-- The order in which values were reached breaks ties on the boards.
CREATE SEQUENCE stat_seq;
CREATE TABLE stat_values (
  name text NOT NULL,
  version integer NOT NULL,
  player_id text NOT NULL REFERENCES accounts (player_id),
  value integer NOT NULL,
  seq bigint NOT NULL,
  PRIMARY KEY (name, version, player_id)
);
CREATE INDEX stat_rank ON stat_values (name, version, value DESC, seq);
CREATE TABLE title_data (
  key text PRIMARY KEY,
  value text NOT NULL
);
