-- Shapes each player was seen to solve, with a checked stroke: the ceiling of their score.
CREATE TABLE completions (
  player_id text NOT NULL REFERENCES accounts (player_id),
  pack_id integer NOT NULL,
  shape_id integer NOT NULL,
  completed bigint NOT NULL,
  PRIMARY KEY (player_id, pack_id, shape_id)
);
