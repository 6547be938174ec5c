#include "Characters/Components/Locomotion/AIMovementComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "GameFramework/Actor.h"

TArray<FRotAnimDescription> UAIMovementComponent::GetTurnAnimationEntries() const
{
	if (TurnMontages.Num() > 0)
	{
		return TurnMontages;
	}
	const ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(GetOwner());
	if (!LookAt)
	{
		return {};
	}
	if (LookAt->StartAnimsWithRotation.Num() > 0 && bHasRequestedVelocity)
	{
		return LookAt->StartAnimsWithRotation;
	}
	return LookAt->Rotations;
}

TArray<FRotAnimDescription> UAIMovementComponent::GetAllLookAtEntries() const
{
	TArray<FRotAnimDescription> Entries;
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return Entries;
	}
	TArray<ULookAtComponent*> LookAts;
	Owner->GetComponents<ULookAtComponent>(LookAts);
	for (const ULookAtComponent* LookAt : LookAts)
	{
		Entries.Append(LookAt->StartAnimsWithRotation);
		Entries.Append(LookAt->Rotations);
	}
	return Entries;
}
