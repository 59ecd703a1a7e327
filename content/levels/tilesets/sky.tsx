<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="sky" tilewidth="64" tileheight="64" spacing="8" margin="8" tilecount="192" columns="16">
 <image source="../../art/terrain/sky.svg" width="1160" height="872"/>
 <tile id="0" type="ground"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="1" type="ground-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="2" type="ground-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="3" type="ground-4"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="4" type="ground-5"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="5" type="ground-6"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="6" type="ground-7"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="7" type="ground-8"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="8" type="ground_nw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="9" type="ground_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="10" type="ground_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="11" type="ground_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="12" type="ground_nw_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="13" type="ground_nw_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="14" type="ground_nw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="15" type="ground_ne_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="16" type="ground_ne_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="17" type="ground_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="18" type="ground_nw_ne_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="19" type="ground_nw_ne_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="20" type="ground_nw_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="21" type="ground_ne_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="22" type="ground_nw_ne_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="23" type="ground_t"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="24" type="ground_t-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="25" type="ground_t-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="26" type="ground_t-4"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="27" type="ground_t-5"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="28" type="ground_t-6"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="29" type="ground_t-7"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="30" type="ground_t-8"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="31" type="ground_t_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="32" type="ground_t_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="33" type="ground_t_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="34" type="ground_l"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="35" type="ground_l-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="36" type="ground_l-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="37" type="ground_l_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="38" type="ground_l_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="39" type="ground_l_ne_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="40" type="ground_b"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="41" type="ground_b-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="42" type="ground_b-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="43" type="ground_b_nw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="44" type="ground_b_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="45" type="ground_b_nw_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="46" type="ground_r"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="47" type="ground_r-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="48" type="ground_r-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="49" type="ground_r_nw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="50" type="ground_r_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="51" type="ground_r_nw_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="52" type="ground_tl"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="53" type="ground_tl_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="54" type="ground_tb"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="55" type="ground_tb-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="56" type="ground_tb-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="57" type="ground_tr"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="58" type="ground_tr_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="59" type="ground_bl"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="60" type="ground_bl_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="61" type="ground_rl"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="62" type="ground_rb"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="63" type="ground_rb_nw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="64" type="ground_tbl"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="65" type="ground_trl"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="66" type="ground_trb"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="67" type="ground_rbl"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="68" type="ground_trbl"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="69" type="ground_l_cracked"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="70" type="ground_r_cracked"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="80" type="core_nw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="81" type="core_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="82" type="core_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="83" type="core_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="84" type="core_nw_ne"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="85" type="core_nw_ne-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="86" type="core_nw_ne-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="87" type="core_nw_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="88" type="core_nw_sw-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="89" type="core_nw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="90" type="core_ne_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="91" type="core_ne_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="92" type="core_ne_se-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="93" type="core_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="94" type="core_sw_se-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="95" type="core_sw_se-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="96" type="core_sw_se-4"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="97" type="core_sw_se-5"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="98" type="core_nw_ne_sw"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="99" type="core_nw_ne_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="100" type="core_nw_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="101" type="core_ne_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="102" type="core_nw_ne_sw_se"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="103" type="core_nw_ne_sw_se-2"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="104" type="core_nw_ne_sw_se-3"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="105" type="core_nw_ne_sw_se-4"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="106" type="core_nw_ne_sw_se-5"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="107" type="core_nw_ne_sw_se-6"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="108" type="core_nw_ne_sw_se-7"><objectgroup><object id="1" type="GroundNormal" x="0" y="0" width="64" height="64"/></objectgroup></tile>
 <tile id="112" type="wall"/>
 <tile id="113" type="wall-2"/>
 <tile id="114" type="wall-3"/>
 <tile id="115" type="wall-4"/>
 <tile id="116" type="wall-5"/>
 <tile id="117" type="wall_t"/>
 <tile id="118" type="wall_l"/>
 <tile id="119" type="wall_b"/>
 <tile id="120" type="wall_r"/>
 <tile id="121" type="wall_tl"/>
 <tile id="122" type="wall_tb"/>
 <tile id="123" type="wall_tr"/>
 <tile id="124" type="wall_bl"/>
 <tile id="125" type="wall_rl"/>
 <tile id="126" type="wall_rb"/>
 <tile id="127" type="wall_tbl"/>
 <tile id="128" type="wall_trl"/>
 <tile id="129" type="wall_trb"/>
 <tile id="130" type="wall_rbl"/>
 <tile id="131" type="wall_trbl"/>
 <tile id="132" type="ledge"><objectgroup><object id="1" type="GroundIgnoreFromBottom" x="0" y="0" width="64" height="20"/></objectgroup></tile>
 <tile id="133" type="ledge-2"><objectgroup><object id="1" type="GroundIgnoreFromBottom" x="0" y="0" width="64" height="20"/></objectgroup></tile>
 <tile id="134" type="ledge_l"><objectgroup><object id="1" type="GroundIgnoreFromBottom" x="0" y="0" width="64" height="20"/></objectgroup></tile>
 <tile id="135" type="ledge_r"><objectgroup><object id="1" type="GroundIgnoreFromBottom" x="0" y="0" width="64" height="20"/></objectgroup></tile>
 <tile id="136" type="ledge_rl"><objectgroup><object id="1" type="GroundIgnoreFromBottom" x="0" y="0" width="64" height="20"/></objectgroup></tile>
 <tile id="144" type="slope_up"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,64 64,0 64,64"/></object></objectgroup></tile>
 <tile id="145" type="slope_up_cliff"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,64 64,0 64,64"/></object></objectgroup></tile>
 <tile id="146" type="slope_down"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,0 64,64 0,64"/></object></objectgroup></tile>
 <tile id="147" type="slope_down_cliff"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,0 64,64 0,64"/></object></objectgroup></tile>
 <tile id="148" type="ramp_up_low"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,64 64,32 64,64"/></object></objectgroup></tile>
 <tile id="149" type="ramp_up_high"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,32 64,0 64,64 0,64"/></object></objectgroup></tile>
 <tile id="150" type="ramp_up_high_cliff"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,32 64,0 64,64 0,64"/></object></objectgroup></tile>
 <tile id="151" type="ramp_down_high"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,0 64,32 64,64 0,64"/></object></objectgroup></tile>
 <tile id="152" type="ramp_down_high_cliff"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,0 64,32 64,64 0,64"/></object></objectgroup></tile>
 <tile id="153" type="ramp_down_low"><objectgroup><object id="1" type="GroundNormal" x="0" y="0"><polygon points="0,32 64,64 0,64"/></object></objectgroup></tile>
 <tile id="176" type="slope_up_spill"/>
 <tile id="177" type="slope_down_spill"/>
 <tile id="178" type="ramp_up_low_spill"/>
 <tile id="179" type="ramp_down_low_spill"/>
 <tile id="180" type="slope_up_spill_cliff"/>
 <tile id="181" type="slope_down_spill_cliff"/>
 <tile id="182" type="ramp_up_low_spill_cliff"/>
 <tile id="183" type="ramp_down_low_spill_cliff"/>
</tileset>
