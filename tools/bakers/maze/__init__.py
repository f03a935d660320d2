"""From a level plan to its map: reading it, checking its rules, painting its tiles and its mini-map."""
