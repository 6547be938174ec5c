/*
 * Lets one AI at a time hold a marker and ties that hold to the AI's state. Investigate stores the
 * holder, subscribes to its state-change event and hands the point to the manager on its
 * controller; OnInvestigationEnd drops both holder and subscription. CanUsePoint is a separate
 * check that Investigate does not repeat, so a new AI passed to Investigate simply replaces the
 * holder.
 */
#include "AI/InvestigationPoint.h"

#include "AI/InvestigationPointManager.h"
#include "AIController.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Components/SceneComponent.h"

namespace InvestigationPointPrivate
{
// Drops the height so slopes do not affect the angles. A vector with almost no planar length is
// returned unnormalised, because GetUnsafeNormal would divide by that length.
FVector Flat(const FVector& Vector)
{
	const FVector Planar(Vector.X, Vector.Y, 0.0);
	return Planar.SizeSquared() > 1e-8 ? Planar.GetUnsafeNormal() : Planar;
}

float AngleBetween(const FVector& A, const FVector& B)
{
	// Rounding can push the dot product of two unit vectors slightly past 1, where Acos has no
	// result, hence the clamp.
	return float(FMath::Acos(FMath::Clamp(FVector::DotProduct(A, B), -1.0, 1.0))) * 57.295776f;
}

UAIStatesComponent* StatesOf(const AAICharacter* Character)
{
	const ABaseAIController* Controller = Character ? Cast<ABaseAIController>(Character->GetController()) : nullptr;
	return Controller ? Controller->AIStateComponent.Get() : nullptr;
}
} // namespace InvestigationPointPrivate

AInvestigationPoint::AInvestigationPoint(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

bool AInvestigationPoint::CanUsePoint(APawn* InvestigatingCharacter) const
{
	if (Investigator && Investigator != InvestigatingCharacter)
	{
		return false;
	}
	if (!bUseDirection || !bRequireDirOnApproach)
	{
		return true;
	}
	if (!InvestigatingCharacter)
	{
		return false;
	}
	using namespace InvestigationPointPrivate;
	const FVector Facing = Flat(InvestigatingCharacter->GetActorForwardVector());
	const float FacingDiff = AngleBetween(Facing, Flat(GetActorForwardVector()));
	const float ApproachDiff = AngleBetween(Facing, Flat(GetActorLocation() - InvestigatingCharacter->GetActorLocation()));
	// Both angles must be strictly below the limit. For a point at the origin facing +X, a pawn at
	// X = -200 facing +X gives 0 and 0 and passes; at X = 200 the approach angle is 180 and it
	// fails.
	return FacingDiff < MaxAngleDiffOnApproach && ApproachDiff < MaxAngleDiffOnApproach;
}

UInvestigationPointManager* AInvestigationPoint::Investigate(AAICharacter* InvestigatingCharacter)
{
	// Must run before Investigator is overwritten, since the old states component is found through
	// it; a binding left behind would let the old AI's state change end the new investigation.
	if (UAIStatesComponent* OldStates = InvestigationPointPrivate::StatesOf(Investigator); OldStates && StateChangedHandle.IsValid())
	{
		OldStates->OnAIStateChanged.Remove(StateChangedHandle);
		StateChangedHandle.Reset();
	}
	Investigator = InvestigatingCharacter;
	const AController* Controller = InvestigatingCharacter ? InvestigatingCharacter->GetController() : nullptr;
	if (UAIStatesComponent* States = InvestigationPointPrivate::StatesOf(InvestigatingCharacter))
	{
		StateChangedHandle = States->OnAIStateChanged.AddUObject(this, &AInvestigationPoint::OnInvestigationEnd);
	}
	UInvestigationPointManager* Manager = Controller ? Controller->FindComponentByClass<UInvestigationPointManager>() : nullptr;
	if (Manager)
	{
		Manager->AwaitingInvestigationPoint = this;
	}
	return Manager;
}

void AInvestigationPoint::OnInvestigationEnd(EAIState /*CurrentState*/, EAIState /*NewState*/)
{
	if (UAIStatesComponent* States = InvestigationPointPrivate::StatesOf(Investigator); States && StateChangedHandle.IsValid())
	{
		States->OnAIStateChanged.Remove(StateChangedHandle);
	}
	StateChangedHandle.Reset();
	Investigator = nullptr;
}
