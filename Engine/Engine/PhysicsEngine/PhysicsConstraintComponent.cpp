/*
 * Places a joint between two components at this component's own location and passes its break on
 * to listeners. The joint is built on registration, or at once when the constrained components
 * change while registered, and is removed on unregistration. While it exists, a world physics step
 * delegate drives CheckBroken, whose notification comes back through OnJointBroken and goes out as
 * OnConstraintBroken.
 */
#include "PhysicsEngine/PhysicsConstraintComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "PhysicsEngine/BodyInstance.h"

UPhysicsConstraintComponent::UPhysicsConstraintComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The component holds a single joint, so listeners receive index 0.
	ConstraintInstance.ConstraintIndex = 0;
}

void UPhysicsConstraintComponent::SetConstrainedComponents(UPrimitiveComponent* Component1, FName BoneName1, UPrimitiveComponent* Component2, FName BoneName2)
{
	OverrideComponent1 = Component1;
	OverrideComponent2 = Component2;
	ConstraintInstance.ConstraintBone1 = BoneName1;
	ConstraintInstance.ConstraintBone2 = BoneName2;
	// Before registration the choice is just stored, and OnRegister builds the joint from it.
	if (IsRegistered())
	{
		InitComponentConstraint();
	}
}

void UPhysicsConstraintComponent::GetConstrainedComponents(UPrimitiveComponent*& OutComponent1, FName& OutBoneName1, UPrimitiveComponent*& OutComponent2, FName& OutBoneName2) const
{
	OutComponent1 = OverrideComponent1.Get();
	OutBoneName1 = ConstraintInstance.ConstraintBone1;
	OutComponent2 = OverrideComponent2.Get();
	OutBoneName2 = ConstraintInstance.ConstraintBone2;
}

// The pivot is where this component stands, expressed in each body's frame.
bool UPhysicsConstraintComponent::InitComponentConstraint()
{
	// Rebuilding starts clean, so the step handler is never bound twice.
	TermComponentConstraint();
	UPrimitiveComponent* Component1 = OverrideComponent1.Get();
	FBodyInstance* Body1 = Component1 ? Component1->GetBodyInstance(ConstraintInstance.ConstraintBone1) : nullptr;
	UPrimitiveComponent* Component2 = OverrideComponent2.Get();
	FBodyInstance* Body2 = Component2 ? Component2->GetBodyInstance(ConstraintInstance.ConstraintBone2) : nullptr;
	if (!Body1 || !Body1->IsValidBodyInstance())
	{
		return false;
	}
	const FVector Pivot = GetComponentLocation();
	// With an unrotated Body1 at (100, 0, 0) and this component at (150, 0, 0), Pos1 is (50, 0,
	// 0). InitConstraint turns it back into the same world point, which is why it gets a Scale of
	// 1.
	ConstraintInstance.Pos1 = Body1->GetUnrealWorldTransform().InverseTransformPositionNoScale(Pivot);
	// Without a usable second body the other frame is the world, so the pivot is kept as it is.
	ConstraintInstance.Pos2 = Body2 && Body2->IsValidBodyInstance() ? Body2->GetUnrealWorldTransform().InverseTransformPositionNoScale(Pivot) : Pivot;
	if (!ConstraintInstance.InitConstraint(Body1, Body2, 1.0f, this, FOnConstraintBroken::CreateUObject(this, &UPhysicsConstraintComponent::OnJointBroken)))
	{
		return false;
	}
	// Bound after the joint exists, so a failed attempt leaves no handler behind.
	PhysicsStepHandle = FWorldDelegates::OnWorldPhysicsStep.AddUObject(this, &UPhysicsConstraintComponent::OnPhysicsStep);
	return true;
}

void UPhysicsConstraintComponent::TermComponentConstraint()
{
	if (PhysicsStepHandle.IsValid())
	{
		FWorldDelegates::OnWorldPhysicsStep.Remove(PhysicsStepHandle);
		PhysicsStepHandle.Reset();
	}
	ConstraintInstance.TermConstraint();
}

void UPhysicsConstraintComponent::BreakConstraint()
{
	// The step handler stays bound after this, but CheckBroken then returns early because the
	// joint is already marked broken.
	ConstraintInstance.BreakConstraint();
}

void UPhysicsConstraintComponent::OnRegister()
{
	Super::OnRegister();
	if (OverrideComponent1.IsValid())
	{
		InitComponentConstraint();
	}
}

void UPhysicsConstraintComponent::OnUnregister()
{
	TermComponentConstraint();
	Super::OnUnregister();
}

void UPhysicsConstraintComponent::OnJointBroken(int32 ConstraintIndex)
{
	OnConstraintBroken.Broadcast(ConstraintIndex);
}

void UPhysicsConstraintComponent::OnPhysicsStep(UWorld* World, float /*DeltaSeconds*/)
{
	// The delegate is shared by all worlds, so steps of other worlds are ignored.
	if (World == GetWorld())
	{
		// The return value can be dropped: a new break has already reached OnJointBroken through
		// the delegate given to InitConstraint.
		ConstraintInstance.CheckBroken();
	}
}
