#pragma once

// UAISense_Hearing: noises reported with RegisterEvent (MakeNoise, ReportNoiseEvent) reach every
// listener with a hearing config that is in range and takes notice of the noise maker's
// attitude, after the time the sound needs to travel there (SpeedOfSoundSq, from the class
// config; 0 arrives at once). Sleeps between noises.

#include "CoreMinimal.h"
#include "Perception/AISense.h"
#include "UObject/ObjectPtr.h"

#include "AISense_Hearing.generated.h"

class AActor;

USTRUCT(BlueprintType)
struct FAINoiseEvent
{
	GENERATED_BODY()

	FAINoiseEvent() = default;
	FAINoiseEvent(AActor* InInstigator, const FVector& InNoiseLocation, float InLoudness = 1.f, float InMaxRange = 0.f, FName InTag = NAME_None);

	// Takes the instigator's team, and its location for a noise made nowhere in particular.
	void Compile();

	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	FVector NoiseLocation = FVector::ZeroVector;
	// Strength of the stimulus; also scales MaxRange, or without one the listener's range.
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	float Loudness = 1.f;
	// Not heard beyond MaxRange × Loudness, nor beyond the listener's range; 0 or less: heard
	// within the listener's range × Loudness.
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	float MaxRange = 0.f;
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	TObjectPtr<AActor> Instigator;
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	FName Tag;

	FGenericTeamId TeamIdentifier = FGenericTeamId::NoTeam;
};

UCLASS(ClassGroup = AI, config = Game)
class UAISense_Hearing : public UAISense
{
	GENERATED_BODY()

public:
	UAISense_Hearing(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Queues a noise and asks for an update on the next perception tick.
	void RegisterEvent(const FAINoiseEvent& Event);
	void RegisterEventsBatch(const TArray<FAINoiseEvent>& Events);

	// A noise for the hearing sense of WorldContextObject's world (nothing when it has none).
	UFUNCTION(BlueprintCallable, Category = "AI|Perception", meta = (WorldContext = "WorldContextObject"))
	static void ReportNoiseEvent(UObject* WorldContextObject, FVector NoiseLocation, float Loudness = 1.f, AActor* Instigator = nullptr, float MaxRange = 0.f, FName Tag = NAME_None);

	// Installs the make-noise handler that feeds this sense; a game sense that takes over noise
	// reporting installs its own.
	virtual void RegisterMakeNoiseDelegate();

	const TArray<FAINoiseEvent>& GetNoiseEvents() const { return NoiseEvents; }
	float GetSpeedOfSoundSq() const { return SpeedOfSoundSq; }

protected:
	float Update() override;

	void OnNewListenerImpl(const FPerceptionListener& NewListener);
	void OnListenerUpdateImpl(const FPerceptionListener& UpdatedListener);
	void OnListenerRemovedImpl(const FPerceptionListener& RemovedListener);

	UPROPERTY()
	TArray<FAINoiseEvent> NoiseEvents;

	// Squared speed of sound (cm²/s²): the delay from noise to listener is the distance over its
	// root. 0 delivers at once.
	UPROPERTY(config)
	float SpeedOfSoundSq = 0.f;

private:
	struct FDigestedHearingProperties
	{
		float HearingRange = 0.f;
		float HearingRangeSq = 0.f;
		uint8 AffiliationFlags = 0;
	};

	TMap<FPerceptionListenerID, FDigestedHearingProperties> DigestedProperties;
};
