// The names by which code asks for animations.
#pragma once

namespace quib::GameDefine {

// Heroes and monsters.
inline constexpr char ANI_STUN[] = "stun";
// Being inline, each constant is a single array shared by the files that include this header.
// Comparing two of them with == compares addresses, so equal text needs a string comparison.
inline constexpr char ANI_STUNING[] = "stuning";
inline constexpr char ANI_NOTICE[] = "notice";
// The text is "walk", so a search for "move" will not find this animation.
inline constexpr char ANI_MOVE[] = "walk";
inline constexpr char ANI_RUN[] = "run";
inline constexpr char ANI_STOP[] = "stop";
inline constexpr char ANI_STAND[] = "stand";
inline constexpr char ANI_DANGER[] = "danger";
// Here too the text differs from the constant's name.
inline constexpr char ANI_REST[] = "sayhi";
inline constexpr char ANI_JUMP[] = "jump";
// A jump is split into numbered phases: jump1 begins it, jump2 is the time in the air, jump3 the
// fall and jump4 the landing.
inline constexpr char ANI_JUMP_BEGIN[] = "jump1";
inline constexpr char ANI_JUMPING[] = "jump2";
inline constexpr char ANI_FALL[] = "jump3";
inline constexpr char ANI_JUMP_LANDING[] = "jump4";
inline constexpr char ANI_ATTACK[] = "attack";
inline constexpr char ANI_ATTACK_END[] = "attack_end";
inline constexpr char ANI_CLIMB[] = "climb";
inline constexpr char ANI_CROUCH[] = "crouch";
inline constexpr char ANI_DIVE[] = "dive";
inline constexpr char ANI_DIE[] = "die";
inline constexpr char ANI_HERO_DIE_BEGIN[] = "die1";
inline constexpr char ANI_HERO_DIE_END[] = "die2";
// Shares its text with ANI_HERO_DIE_BEGIN, as the next one does with ANI_HERO_DIE_END; a
// comparison of text cannot tell the pairs apart.
inline constexpr char ANI_ANGRY_BEGIN[] = "die1";
inline constexpr char ANI_ANGRY_END[] = "die2";
inline constexpr char ANI_SLIDE[] = "slide";
inline constexpr char ANI_ANGRY[] = "angry";
inline constexpr char ANI_SLEEP[] = "sleep";
inline constexpr char ANI_SLEEP_BEGIN[] = "sleep1";
inline constexpr char ANI_SLEEP_END[] = "sleep2";
inline constexpr char ANI_FLY[] = "fly";
inline constexpr char ANI_PIPE[] = "pipe1";
inline constexpr char ANI_PIPING[] = "pipe2";
inline constexpr char ANI_ROPE[] = "swingclimb2";
// Holding a wall runs through catch1, catch2 and catch3: begin, stay and exit.
inline constexpr char ANI_CATCH_WALL_BEGIN[] = "catch1";
inline constexpr char ANI_CATCH_WALL_STAY[] = "catch2";
inline constexpr char ANI_CATCH_WALL_EXIT[] = "catch3";
// Up and down have numbered variants of the plain "walk".
inline constexpr char ANI_MOVE_UP[] = "walk1";
inline constexpr char ANI_MOVE_DOWN[] = "walk2";
// Mixed case, unlike its neighbours; the capital is part of the name.
inline constexpr char ANI_TRAP_DIE[] = "trapDie";
// These two continue the jump numbers, but the beginning is jump6 and not jump5.
inline constexpr char ANI_HERO_SPRING_JUMP[] = "jump5";
inline constexpr char ANI_HERO_SPRING_JUMP_BEGIN[] = "jump6";
inline constexpr char ANI_HERO_TRANSFER_HIDE[] = "closestool_hide";
inline constexpr char ANI_HERO_TRANSFER_SHOW[] = "closestool_show";

// Bosses.
inline constexpr char ANI_BOSS_IDLE[] = "idle";
inline constexpr char ANI_BOSS_APPEAR[] = "appear";
inline constexpr char ANI_BOSS1_SKILL_BladeStom[] = "bladestorm";
// The same text as ANI_ATTACK, kept as its own constant.
inline constexpr char ANI_BOSS1_SKILL_Attack[] = "attack";
inline constexpr char ANI_BOSS1_SKILL_Rage[] = "rage";
// Three numbered parts whose text says "Jump" where the constant says "Leap"; the fall attack
// below has four.
inline constexpr char ANI_BOSS2_SKILL_LeapAttack1[] = "skillJump1";
inline constexpr char ANI_BOSS2_SKILL_LeapAttack2[] = "skillJump2";
inline constexpr char ANI_BOSS2_SKILL_LeapAttack3[] = "skillJump3";
inline constexpr char ANI_BOSS2_SKILL_FallAttack1[] = "skillFall1";
inline constexpr char ANI_BOSS2_SKILL_FallAttack2[] = "skillFall2";
inline constexpr char ANI_BOSS2_SKILL_FallAttack3[] = "skillFall3";
inline constexpr char ANI_BOSS2_SKILL_FallAttack4[] = "skillFall4";
inline constexpr char ANI_BOSS3_SKILL_SMASH[] = "skillSmash";
inline constexpr char ANI_BOSS3_SKILL_SPIKE1[] = "skillSpike1";
inline constexpr char ANI_BOSS3_SKILL_SPIKE2[] = "skillSpike2";
inline constexpr char ANI_BOSS4_SKILL_Earthquake[] = "skillEarthquake";
inline constexpr char ANI_BOSS4_SKILL_Roll1[] = "skillRoll1";
inline constexpr char ANI_BOSS4_SKILL_Roll2[] = "skillRoll2";
inline constexpr char ANI_BOSS5_SKILL_DASH[] = "skillDash";
inline constexpr char ANI_BOSS5_SKILL_FLAME[] = "skillFlame";

// Triggers of the hero's animator.
inline constexpr char ANIM_TRIGGER_BIG[] = "big";
// Triggers are plain char arrays like the animation names, so the compiler will not notice one
// passed in place of the other.
inline constexpr char ANIM_TRIGGER_SMALL[] = "small";
inline constexpr char ANIM_TRIGGER_INVINCIBLE[] = "invincible";
inline constexpr char ANIM_TRIGGER_REVIVE[] = "revive";
inline constexpr char ANIM_TRIGGER_NORMAL[] = "normal";

}  // namespace quib::GameDefine
