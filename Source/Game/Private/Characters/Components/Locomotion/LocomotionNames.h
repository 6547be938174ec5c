#pragma once

// Curve, bone and body-part names of the locomotion component and the anim instances. Each is
// built on first use, so static initialisation may use them.

#include "CoreMinimal.h"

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
