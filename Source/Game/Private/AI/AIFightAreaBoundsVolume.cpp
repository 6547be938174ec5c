/*
 * Reports overlapping actors to their fight-area user component and decides whether a given user
 * may use the area. Begin and end overlap pass this volume to the user, which holds any resulting
 * state; CanBeUsedBy changes nothing and works from the editable settings alone.
 */
#include "AI/AIFightAreaBoundsVolume.h"

#include "AI/FightAreaUserComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Components/BoxComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

AAIFightAreaBoundsVolume::AAIFightAreaBoundsVolume()
{
	if (UBoxComponent* Box = GetBrushComponent())
	{
		Box->SetCollisionProfileName(FName(TEXT("Trigger")), true);
	}
}

void AAIFightAreaBoundsVolume::NotifyActorBeginOverlap(AActor* OtherActor)
{
	Super::NotifyActorBeginOverlap(OtherActor);
	if (UFightAreaUserComponent* User = GetComponentByNameOrClass<UFightAreaUserComponent>(OtherActor))
	{
		User->OnFightAreaEntered(this);
	}
}

void AAIFightAreaBoundsVolume::NotifyActorEndOverlap(AActor* OtherActor)
{
	Super::NotifyActorEndOverlap(OtherActor);
	if (UFightAreaUserComponent* User = GetComponentByNameOrClass<UFightAreaUserComponent>(OtherActor))
	{
		User->OnFightAreaLeft(this);
	}
}

bool AAIFightAreaBoundsVolume::CanBeUsedBy(const UFightAreaUserComponent* User) const
{
	if (!User)
	{
		return false;
	}
	// The two modes exclude each other: with the team-id switch on, the friendly and enemy flags
	// are not read, and an empty AcceptedTeamTypes refuses every user.
	if (bUseFightAreaOnlyForSpecificTeamTypes)
	{
		if (!AcceptedTeamTypes.Contains(User->GetOwnerTeamId()))
		{
			return false;
		}
	}
	else
	{
		if (!bFriendlyAIArea && !bEnemyAIArea)
		{
			return false;
		}
		const UWorld* World = GetWorld();
		const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
		const ETeamAttitude::Type Attitude = UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Player ? Player->GetPawn() : nullptr, User->GetOwner());
		// Neutral users are never accepted this way.
		if (!(bFriendlyAIArea && Attitude == ETeamAttitude::Friendly) && !(bEnemyAIArea && Attitude == ETeamAttitude::Hostile))
		{
			return false;
		}
	}
	// Reached only after the team or attitude test passed, so a fighting style can narrow the
	// accepted users but never admit a refused one.
	return !bUseFightAreaOnlyForSpecificFightingStyles || AcceptedFightingStyles.Contains(User->FightingStyle);
}
