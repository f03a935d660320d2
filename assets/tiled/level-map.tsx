<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="level-map" tilewidth="256" tileheight="256" spacing="4" margin="2" tilecount="49" columns="7">
 <image source="level-map.png" width="1820" height="1820" />
</tileset>
