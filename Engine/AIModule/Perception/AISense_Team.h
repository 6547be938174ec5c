#pragma once

// UAISense_Team: an actor tells its friends (listeners whose team is friendly to its own, within
// range of it) where an enemy was seen, and how old that news already is.

#include "CoreMinimal.h"
#include "Perception/AISense.h"
#include "UObject/ObjectPtr.h"

#include "AISense_Team.generated.h"

class AActor;

USTRUCT()
struct FAITeamStimulusEvent
{
	GENERATED_BODY()

	FAITeamStimulusEvent() = default;
	// Takes the broadcaster's team and location.
	FAITeamStimulusEvent(AActor* InBroadcaster, AActor* InEnemy, const FVector& InLastKnowLocation, float EventRange, float PassedInfoAge = 0.f, float InStrength = 1.f);

	UPROPERTY()
	FVector LastKnowLocation = FVector::ZeroVector;
	UPROPERTY()
	FVector BroadcastLocation = FVector::ZeroVector;
	UPROPERTY()
	float RangeSq = 0.f;
	UPROPERTY()
	float InformationAge = 0.f;
	UPROPERTY()
	float Strength = 1.f;
	UPROPERTY()
	TObjectPtr<AActor> Broadcaster;
	UPROPERTY()
	TObjectPtr<AActor> Enemy;

	FGenericTeamId TeamIdentifier = FGenericTeamId::NoTeam;
};

UCLASS(ClassGroup = AI, config = Game)
class UAISense_Team : public UAISense
{
	GENERATED_BODY()

public:
	// Queues the news (one without an enemy is ignored) and asks for an update.
	void RegisterEvent(const FAITeamStimulusEvent& Event);

protected:
	float Update() override;

	UPROPERTY()
	TArray<FAITeamStimulusEvent> RegisteredEvents;
};
