<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="ricefield" tilewidth="64" tileheight="64" spacing="4" margin="2" tilecount="460" columns="20">
 <image source="ricefield.png" width="1360" height="1564" />
</tileset>
