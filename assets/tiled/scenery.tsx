<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="scenery" tilewidth="64" tileheight="64" spacing="4" margin="2" tilecount="260" columns="20">
 <image source="scenery.png" width="1360" height="884" />
</tileset>
