#pragma once

// UPhysicsConstraintComponent: a joint placed in the world, at the component's location, between
// two primitive components (or their bones), or one of them and the world.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Delegates/IDelegateInstance.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PhysicsConstraintComponent.generated.h"

class UPrimitiveComponent;
class UWorld;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FConstraintBrokenSignature, int32, ConstraintIndex);

UCLASS()
class UPhysicsConstraintComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPhysicsConstraintComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Joins the two (a null second component joins the first to the world) and creates the joint
	// when registered; the bodies are the components' bodies of the bones (None: their own body).
	void SetConstrainedComponents(UPrimitiveComponent* Component1, FName BoneName1, UPrimitiveComponent* Component2, FName BoneName2);
	void GetConstrainedComponents(UPrimitiveComponent*& OutComponent1, FName& OutBoneName1, UPrimitiveComponent*& OutComponent2, FName& OutBoneName2) const;

	// Breaks the joint and fires OnConstraintBroken (once).
	void BreakConstraint();
	bool IsBroken() const { return ConstraintInstance.IsBroken(); }

	// (Re)creates the joint from the current settings; false without a first body.
	bool InitComponentConstraint();
	void TermComponentConstraint();

	void SetLinearBreakable(bool bLinearBreakable, float LinearBreakThreshold) { ConstraintInstance.SetLinearBreakable(bLinearBreakable, LinearBreakThreshold); }
	void SetAngularBreakable(bool bAngularBreakable, float AngularBreakThreshold) { ConstraintInstance.SetAngularBreakable(bAngularBreakable, AngularBreakThreshold); }
	void SetAngularSwing1Limit(EAngularConstraintMotion MotionType, float Swing1LimitAngle) { ConstraintInstance.SetAngularSwing1Limit(MotionType, Swing1LimitAngle); }
	void SetAngularSwing2Limit(EAngularConstraintMotion MotionType, float Swing2LimitAngle) { ConstraintInstance.SetAngularSwing2Limit(MotionType, Swing2LimitAngle); }
	void SetAngularTwistLimit(EAngularConstraintMotion MotionType, float TwistLimitAngle) { ConstraintInstance.SetAngularTwistLimit(MotionType, TwistLimitAngle); }
	void SetAngularDriveParams(float PositionStrength, float VelocityStrength, float InForceLimit) { ConstraintInstance.SetAngularDriveParams(PositionStrength, VelocityStrength, InForceLimit); }

	void OnRegister() override;
	void OnUnregister() override;

	UPROPERTY(EditAnywhere, Category = "Constraint")
	FConstraintInstance ConstraintInstance;

	UPROPERTY(BlueprintAssignable, Category = "Constraint")
	FConstraintBrokenSignature OnConstraintBroken;

private:
	void OnJointBroken(int32 ConstraintIndex);
	void OnPhysicsStep(UWorld* World, float DeltaSeconds);

	TWeakObjectPtr<UPrimitiveComponent> OverrideComponent1;
	TWeakObjectPtr<UPrimitiveComponent> OverrideComponent2;
	FDelegateHandle PhysicsStepHandle;
};
