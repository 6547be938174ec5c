#include "Core/GameConstants.h"

#include "Core/MapScopedState.h"
#include "Dialogue/DialogueTimeline.h"
#include "Weapons/Firearms/RifleParameters.h"

// Each accessor builds its value on first use, so the order of static initialisation never matters.
#define GAME_NAME_CONSTANT(Accessor, Text) \
	const FName& Accessor() \
	{ \
		static const FName Value(TEXT(Text)); \
		return Value; \
	}

#define GAME_STRING_CONSTANT(Accessor, Text) \
	const FString& Accessor() \
	{ \
		static const FString Value(TEXT(Text)); \
		return Value; \
	}

namespace LocomotionNames
{
GAME_NAME_CONSTANT(BasePose_CLF, "BasePose_CLF")
GAME_NAME_CONSTANT(BasePose_N, "BasePose_N")
GAME_NAME_CONSTANT(Enable_Aim, "Enable_Aim")
GAME_NAME_CONSTANT(Enable_SpineRotation, "Enable_SpineRotation")
GAME_NAME_CONSTANT(FootLock_L, "FootLock_L")
GAME_NAME_CONSTANT(FootLock_R, "FootLock_R")
GAME_NAME_CONSTANT(Enable_HandIK_L, "Enable_HandIK_L")
GAME_NAME_CONSTANT(Enable_HandIK_R, "Enable_HandIK_R")
GAME_NAME_CONSTANT(Enable_FootIK_L, "Enable_FootIK_L")
GAME_NAME_CONSTANT(Enable_FootIK_R, "Enable_FootIK_R")
GAME_NAME_CONSTANT(Mask_AimOffset, "Mask_AimOffset")
GAME_NAME_CONSTANT(Layering_Arm_L, "Layering_Arm_L")
GAME_NAME_CONSTANT(Layering_Arm_L_Add, "Layering_Arm_L_Add")
GAME_NAME_CONSTANT(Layering_Arm_L_LS, "Layering_Arm_L_LS")
GAME_NAME_CONSTANT(Layering_Arm_R, "Layering_Arm_R")
GAME_NAME_CONSTANT(Layering_Arm_R_Add, "Layering_Arm_R_Add")
GAME_NAME_CONSTANT(Layering_Arm_R_LS, "Layering_Arm_R_LS")
GAME_NAME_CONSTANT(Layering_Hand_L, "Layering_Hand_L")
GAME_NAME_CONSTANT(Layering_Hand_R, "Layering_Hand_R")
GAME_NAME_CONSTANT(Layering_Head, "Layering_Head")
GAME_NAME_CONSTANT(Layering_Head_Add, "Layering_Head_Add")
GAME_NAME_CONSTANT(Layering_Legs, "Layering_Legs")
GAME_NAME_CONSTANT(Layering_Legs_Add, "Layering_Legs_Add")
GAME_NAME_CONSTANT(Layering_Pelvis, "Layering_Pelvis")
GAME_NAME_CONSTANT(Layering_Pelvis_Add, "Layering_Pelvis_Add")
GAME_NAME_CONSTANT(Layering_Spine, "Layering_Spine")
GAME_NAME_CONSTANT(Layering_Spine_Add, "Layering_Spine_Add")
GAME_NAME_CONSTANT(IkHandL, "ik_hand_l")
GAME_NAME_CONSTANT(VB_RHS_IkHandL, "VB RHS_ik_hand_l")
GAME_NAME_CONSTANT(VB_RHS_IkHandGun, "VB RHS_ik_hand_gun")
GAME_NAME_CONSTANT(ArmL, "Arm L")
GAME_NAME_CONSTANT(ArmR, "Arm R")
GAME_NAME_CONSTANT(Head, "Head")
GAME_NAME_CONSTANT(Legs, "Legs")
GAME_NAME_CONSTANT(Pelvis, "Pelvis")
GAME_NAME_CONSTANT(Spine, "Spine")
GAME_NAME_CONSTANT(Enable_Transition, "Enable_Transition")
GAME_NAME_CONSTANT(RotationAmount, "RotationAmount")
GAME_NAME_CONSTANT(RagdollPose, "RagdollPose")
}

namespace AINames
{
GAME_NAME_CONSTANT(ShootActionStateActive, "ShootActionStateActive")
GAME_NAME_CONSTANT(CrashTarget, "CrashTarget")
GAME_NAME_CONSTANT(GroupMember, "@GroupMember")
GAME_NAME_CONSTANT(AlertVisualLocation, "AlertVisualLocation")
GAME_NAME_CONSTANT(MovementVolumeHalfSize, "MovementVolumeHalfSize")
GAME_NAME_CONSTANT(MovementVolumeLocation, "MovementVolumeLocation")
GAME_NAME_CONSTANT(LeaderAIState, "LeaderAIState")
GAME_NAME_CONSTANT(CanThrow, "CanThrow")
GAME_NAME_CONSTANT(CanUseRockets, "CanUseRockets")
GAME_NAME_CONSTANT(FuryInProgress, "FuryInProgress")
GAME_NAME_CONSTANT(RocketsTimestamp, "RocketsTimestamp")
GAME_NAME_CONSTANT(GroupAgentMoveToLoc, "GroupAgentMoveToLoc")
GAME_NAME_CONSTANT(GroupAgentState, "GroupAgentState")
GAME_NAME_CONSTANT(PushLocation, "PushLocation")
GAME_NAME_CONSTANT(GroupPrefix, "GROUP_")
}

namespace GameTagNames
{
GAME_NAME_CONSTANT(SoundDecoy, "TAG_SoundDecoy")
GAME_NAME_CONSTANT(SoundExplosion, "TAG_SoundExplosion")
GAME_NAME_CONSTANT(ExplosionDamage, "TAG_ExplosionDamage")
}

namespace ComponentNames
{
GAME_NAME_CONSTANT(OverlapAfterDeath, "OverlapAfterDeath")
GAME_NAME_CONSTANT(GroundMesh, "GroundMesh")
GAME_NAME_CONSTANT(IgnoreOverlapOnClose, "IgnoreOverlapOnClose")
GAME_NAME_CONSTANT(MainMesh, "MainMesh")
GAME_NAME_CONSTANT(SPChild, "SPChild")
GAME_NAME_CONSTANT(HeadBone, "head")
GAME_NAME_CONSTANT(EvidenceData, "EvidenceData")
GAME_NAME_CONSTANT(BeamEnd, "Beam End")
}

namespace DialogueSpeakerNames
{
GAME_NAME_CONSTANT(Player, "player")

const FName& Npc(int32 Index)
{
	static const FName Names[] = {
		FName(TEXT("npc1")), FName(TEXT("npc2")), FName(TEXT("npc3")), FName(TEXT("npc4")), FName(TEXT("npc5")),
		FName(TEXT("npc6")), FName(TEXT("npc7")), FName(TEXT("npc8")), FName(TEXT("npc9")), FName(TEXT("npc10"))};
	static const FName NoName;
	return Index >= 1 && Index <= 10 ? Names[Index - 1] : NoName;
}
}

namespace GameStrings
{
GAME_STRING_CONSTANT(BadRequest, "400 Bad request.")
GAME_STRING_CONSTANT(InternalServerError, "500 Internal server error.")
GAME_STRING_CONSTANT(True, "true")
GAME_STRING_CONSTANT(False, "false")
GAME_STRING_CONSTANT(Invalid, "Invalid")
GAME_STRING_CONSTANT(AchievementQuelvar, "Quelvar")
GAME_STRING_CONSTANT(AchievementOstrelle, "Ostrelle")
}

#undef GAME_NAME_CONSTANT
#undef GAME_STRING_CONSTANT

namespace GameStatics
{
TQueue<FSaveQueueEntry, EQueueMode::Spsc>& GetSaveQueue()
{
	static TQueue<FSaveQueueEntry, EQueueMode::Spsc> Queue;
	static const bool bMapScoped = FMapScopedState::Register(TEXT("SaveQueue"), [] { Queue.Empty(); });
	(void)bMapScoped;
	return Queue;
}

const FDialogueTimeline& GetDefaultDialogueTimeline()
{
	static const FDialogueTimeline Timeline;
	return Timeline;
}

const FRifleParameters& GetDefaultRifleParameters()
{
	static const FRifleParameters Parameters;
	return Parameters;
}
}
