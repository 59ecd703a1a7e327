<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="hellworld_props" tilewidth="192" tileheight="256" tilecount="24" columns="6">
 <image source="../../art/terrain/hellworld_props.svg" width="1152" height="1024"/>
 <tile id="0" type="tuft"/>
 <tile id="1" type="tuft-2"/>
 <tile id="2" type="tuft-3"/>
 <tile id="3" type="tuft-4"/>
 <tile id="4" type="plant"/>
 <tile id="5" type="plant-2"/>
 <tile id="6" type="plant-3"/>
 <tile id="7" type="plant-4"/>
 <tile id="8" type="bush"/>
 <tile id="9" type="bush-2"/>
 <tile id="10" type="bush-3"/>
 <tile id="11" type="tree"/>
 <tile id="12" type="tree-2"/>
 <tile id="13" type="hang"/>
 <tile id="14" type="hang-2"/>
 <tile id="15" type="hang-3"/>
 <tile id="16" type="stone"/>
 <tile id="17" type="stone-2"/>
 <tile id="18" type="stone-3"/>
 <tile id="19" type="relic"/>
 <tile id="20" type="relic-2"/>
 <tile id="21" type="relic-3"/>
 <tile id="22" type="relic-4"/>
</tileset>
