#pragma once

// The names and texts the whole game shares, and the process-wide records built once at start-up.
// Every value is a function-local static, so code running during static initialisation (other
// modules' registrations, console variables) can use them safely.

#include "CoreMinimal.h"
#include "Containers/Queue.h"
#include "UObject/WeakObjectPtr.h"

struct FDialogueTimeline;
struct FRifleParameters;

// Curve, bone and body-part names of the locomotion component and the anim instances.
namespace LocomotionNames
{
	const FName& BasePose_CLF();
	const FName& BasePose_N();
	const FName& Enable_Aim();
	const FName& Enable_SpineRotation();
	const FName& FootLock_L();
	const FName& FootLock_R();
	const FName& Enable_HandIK_L();
	const FName& Enable_HandIK_R();
	const FName& Enable_FootIK_L();
	const FName& Enable_FootIK_R();
	const FName& Mask_AimOffset();
	const FName& Layering_Arm_L();
	const FName& Layering_Arm_L_Add();
	const FName& Layering_Arm_L_LS();
	const FName& Layering_Arm_R();
	const FName& Layering_Arm_R_Add();
	const FName& Layering_Arm_R_LS();
	const FName& Layering_Hand_L();
	const FName& Layering_Hand_R();
	const FName& Layering_Head();
	const FName& Layering_Head_Add();
	const FName& Layering_Legs();
	const FName& Layering_Legs_Add();
	const FName& Layering_Pelvis();
	const FName& Layering_Pelvis_Add();
	const FName& Layering_Spine();
	const FName& Layering_Spine_Add();

	const FName& IkHandL();
	const FName& VB_RHS_IkHandL();
	const FName& VB_RHS_IkHandGun();
	const FName& ArmL();
	const FName& ArmR();
	const FName& Head();
	const FName& Legs();
	const FName& Pelvis();
	const FName& Spine();

	// Read by the locomotion component itself: the weapon-pose transition, the turn-in-place step
	// and the pose saved when a ragdoll ends.
	const FName& Enable_Transition();
	const FName& RotationAmount();
	const FName& RagdollPose();
}

// Actor tags of dialogue scene speakers: "player", then "npc1" to "npc10".
namespace DialogueSpeakerNames
{
	const FName& Player();
	// Index 1 to 10; anything else gives NAME_None.
	const FName& Npc(int32 Index);
}

// Blackboard keys and state names of the AI.
namespace AINames
{
	const FName& ShootActionStateActive();
	const FName& CrashTarget();
	const FName& GroupMember();
	const FName& AlertVisualLocation();
	const FName& MovementVolumeHalfSize();
	const FName& MovementVolumeLocation();
	const FName& LeaderAIState();
	const FName& CanThrow();
	const FName& CanUseRockets();
	const FName& FuryInProgress();
	const FName& RocketsTimestamp();
	const FName& GroupAgentMoveToLoc();
	const FName& GroupAgentState();
	const FName& PushLocation();
	// Prefix of AI group and spawn group names.
	const FName& GroupPrefix();
}

// Noise and damage tags.
namespace GameTagNames
{
	const FName& SoundDecoy();
	const FName& SoundExplosion();
	const FName& ExplosionDamage();
}

// Component and collision names found by name.
namespace ComponentNames
{
	const FName& OverlapAfterDeath();
	const FName& GroundMesh();
	const FName& IgnoreOverlapOnClose();
	const FName& MainMesh();
	const FName& SPChild();
	// The lower-case head bone of dialogue and enemy meshes.
	const FName& HeadBone();
	const FName& EvidenceData();
	const FName& BeamEnd();
}

// Texts of the publisher account client, the dialogue runtime and the achievements.
namespace GameStrings
{
	const FString& BadRequest();
	const FString& InternalServerError();
	const FString& True();
	const FString& False();
	const FString& Invalid();
	// Achievement ids granted by code (rows of the achievements table and platform ids alike).
	const FString& AchievementQuelvar();
	const FString& AchievementOstrelle();
}

// One object the save creator queued for writing, with its save id.
struct FSaveQueueEntry
{
	TWeakObjectPtr<UObject> Object;
	FString SaveId;
};

namespace GameStatics
{
	// The save creator's queue: the game thread, then the merge step (on the save worker when
	// asynchronous), fills it and the writing step on the game thread drains it; emptied when the
	// map ends.
	TQueue<FSaveQueueEntry, EQueueMode::Spsc>& GetSaveQueue();
	// The timeline used when a chosen dialogue option has none of its own.
	const FDialogueTimeline& GetDefaultDialogueTimeline();
	// The configuration the base rifle class hands out.
	const FRifleParameters& GetDefaultRifleParameters();
}
