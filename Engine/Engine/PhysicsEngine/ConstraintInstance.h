#pragma once

// FConstraintInstance: a joint between two bodies (or a body and the world): which bones it joins,
// where, its limits and break thresholds, and the joint in the physics scene once initialised.
// The scene joins bodies rigidly (every angular axis locked) or as a ball and socket; the angular
// limits and drive values are kept for gameplay code that reads them back.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "PhysBodyHandle.h"
#include "UObject/ObjectMacros.h"

#include "ConstraintInstance.generated.h"

class FPhysScene;
struct FBodyInstance;

UENUM()
enum EAngularConstraintMotion
{
	ACM_Free,
	ACM_Limited,
	ACM_Locked,
	ACM_MAX,
};

UENUM()
enum ELinearConstraintMotion
{
	LCM_Free,
	LCM_Limited,
	LCM_Locked,
	LCM_MAX,
};

// The index of the constraint that broke.
DECLARE_DELEGATE_OneParam(FOnConstraintBroken, int32);

USTRUCT()
struct FConstraintProfileProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Linear")
	TEnumAsByte<ELinearConstraintMotion> LinearXMotion = LCM_Locked;
	UPROPERTY(EditAnywhere, Category = "Linear")
	TEnumAsByte<ELinearConstraintMotion> LinearYMotion = LCM_Locked;
	UPROPERTY(EditAnywhere, Category = "Linear")
	TEnumAsByte<ELinearConstraintMotion> LinearZMotion = LCM_Locked;
	UPROPERTY(EditAnywhere, Category = "Linear")
	float LinearLimit = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Angular")
	TEnumAsByte<EAngularConstraintMotion> Swing1Motion = ACM_Limited;
	UPROPERTY(EditAnywhere, Category = "Angular")
	TEnumAsByte<EAngularConstraintMotion> Swing2Motion = ACM_Limited;
	UPROPERTY(EditAnywhere, Category = "Angular")
	TEnumAsByte<EAngularConstraintMotion> TwistMotion = ACM_Limited;
	UPROPERTY(EditAnywhere, Category = "Angular")
	float Swing1LimitDegrees = 45.0f;
	UPROPERTY(EditAnywhere, Category = "Angular")
	float Swing2LimitDegrees = 45.0f;
	UPROPERTY(EditAnywhere, Category = "Angular")
	float TwistLimitDegrees = 45.0f;

	// A force above the threshold breaks the joint (kg*cm/s^2).
	UPROPERTY(EditAnywhere, Category = "Breaking")
	bool bLinearBreakable = false;
	UPROPERTY(EditAnywhere, Category = "Breaking")
	float LinearBreakThreshold = 300.0f;
	UPROPERTY(EditAnywhere, Category = "Breaking")
	bool bAngularBreakable = false;
	UPROPERTY(EditAnywhere, Category = "Breaking")
	float AngularBreakThreshold = 300.0f;

	UPROPERTY(EditAnywhere, Category = "Drive")
	float AngularDriveSpring = 0.0f;
	UPROPERTY(EditAnywhere, Category = "Drive")
	float AngularDriveDamping = 0.0f;
	UPROPERTY(EditAnywhere, Category = "Drive")
	float AngularDriveForceLimit = 0.0f;

	bool IsRigid() const { return Swing1Motion == ACM_Locked && Swing2Motion == ACM_Locked && TwistMotion == ACM_Locked; }
};

// The scene side of a joint; a copied instance starts without one.
struct FConstraintInstanceSceneState
{
	FConstraintInstanceSceneState() = default;
	FConstraintInstanceSceneState(const FConstraintInstanceSceneState&) {}
	FConstraintInstanceSceneState& operator=(const FConstraintInstanceSceneState&) { return *this; }

	FPhysScene* Scene = nullptr;
	FPhysConstraintHandle Handle;
	bool bBroken = false;
	FOnConstraintBroken OnBroken;
};

USTRUCT()
struct FConstraintInstance
{
	GENERATED_BODY()

	FConstraintInstance() = default;

	// Creates the joint between Body1 and Body2 (Body2 null or without a body: Body1 to the world)
	// at Body1's frame point Pos1 (scaled by Scale). False when Body1 has no scene body.
	bool InitConstraint(FBodyInstance* Body1, FBodyInstance* Body2, float Scale, UObject* DebugOwner, FOnConstraintBroken InConstraintBrokenDelegate = FOnConstraintBroken());
	// Removes the joint (not a break: no notification).
	void TermConstraint();
	bool IsValidConstraintInstance() const;
	bool IsTerminated() const { return !IsValidConstraintInstance(); }

	// Breaks the joint now and notifies once, as a joint the simulation broke would.
	void BreakConstraint();
	bool IsBroken() const { return SceneState.bBroken; }
	// True when the scene broke the joint since the last call (then notified).
	bool CheckBroken();

	FVector GetConstraintLocation() const { return WorldPivot; }

	// ---- Settings ----

	void SetAngularSwing1Limit(EAngularConstraintMotion MotionType, float InSwing1LimitAngle);
	void SetAngularSwing2Limit(EAngularConstraintMotion MotionType, float InSwing2LimitAngle);
	void SetAngularTwistLimit(EAngularConstraintMotion MotionType, float InTwistLimitAngle);
	EAngularConstraintMotion GetAngularSwing1Motion() const { return ProfileInstance.Swing1Motion; }
	EAngularConstraintMotion GetAngularSwing2Motion() const { return ProfileInstance.Swing2Motion; }
	EAngularConstraintMotion GetAngularTwistMotion() const { return ProfileInstance.TwistMotion; }
	float GetAngularSwing1Limit() const { return ProfileInstance.Swing1LimitDegrees; }
	float GetAngularSwing2Limit() const { return ProfileInstance.Swing2LimitDegrees; }
	float GetAngularTwistLimit() const { return ProfileInstance.TwistLimitDegrees; }
	void SetLinearBreakable(bool bInLinearBreakable, float InLinearBreakThreshold);
	void SetAngularBreakable(bool bInAngularBreakable, float InAngularBreakThreshold);
	bool IsLinearBreakable() const { return ProfileInstance.bLinearBreakable; }
	bool IsAngularBreakable() const { return ProfileInstance.bAngularBreakable; }
	void SetAngularDriveParams(float InSpring, float InDamping, float InForceLimit);
	void GetAngularDriveParams(float& OutSpring, float& OutDamping, float& OutForceLimit) const;

	// The break threshold the scene joint gets (0: unbreakable).
	float GetBreakThreshold() const;

	// ---- Properties ----

	UPROPERTY(EditAnywhere, Category = "Constraint")
	FName JointName;

	// The child bone's body, then the parent bone's body.
	UPROPERTY(EditAnywhere, Category = "Constraint")
	FName ConstraintBone1;

	UPROPERTY(EditAnywhere, Category = "Constraint")
	FName ConstraintBone2;

	// The pivot in each body's frame.
	UPROPERTY(EditAnywhere, Category = "Constraint")
	FVector Pos1 = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Constraint")
	FVector Pos2 = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Constraint")
	FConstraintProfileProperties ProfileInstance;

	// Position in the owner's list of constraints (passed to the broken notification).
	int32 ConstraintIndex = INDEX_NONE;

private:
	FConstraintInstanceSceneState SceneState;
	FVector WorldPivot = FVector::ZeroVector;
};
