-- Players per value of each statistic version, so a player's rank is a sum over the values
-- above theirs instead of a count over every row: boards of millions answer in a few ms.
CREATE TABLE stat_counts (
  name text NOT NULL,
  version integer NOT NULL,
  value integer NOT NULL,
  players bigint NOT NULL,
  PRIMARY KEY (name, version, value)
);
INSERT INTO stat_counts (name, version, value, players)
  SELECT name, version, value, count(*) FROM stat_values GROUP BY name, version, value;
