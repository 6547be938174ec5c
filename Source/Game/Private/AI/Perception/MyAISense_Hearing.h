#pragma once

// UMyAISense_Hearing: the game's hearing. It takes over the process's make-noise handler, so
// that the noises the player makes (and those made without an instigator) reach the AI through
// it, and other pawns' noises do not; it turns them into stimuli at the noise location with the
// noise's volume and tag for every listener in range.

#include "CoreMinimal.h"
#include "Perception/AISense_Hearing.h"

#include "MyAISense_Hearing.generated.h"

class AActor;
class APawn;

UCLASS(ClassGroup = AI, config = Game)
class UMyAISense_Hearing : public UAISense_Hearing
{
	GENERATED_BODY()

public:
	UMyAISense_Hearing(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Installs the game's make-noise handler.
	void RegisterMakeNoiseDelegate() override;

	// The game's make-noise handler: the instigator's pawn noise emitter hears every noise; a noise
	// of the player character, or one without an instigator (the noise maker stands in), becomes a
	// noise event of this sense in the maker's world (else the instigator's).
	static void MakeNoiseHandler(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float MaxRange, FName Tag);

protected:
	float Update() override;

	void OnNewMyListener(const FPerceptionListener& NewListener);
	void OnMyListenerUpdate(const FPerceptionListener& UpdatedListener);
	void OnMyListenerRemoved(const FPerceptionListener& RemovedListener);

private:
	struct FMyDigestedHearingProperties
	{
		float HearingRangeSq = 0.f;
		float HearingRange = 0.f;
		uint8 AffiliationFlags = 0;
		float AttentionIncreaseWithNoise = 0.f;
		float MinNoiseTreshold = 0.f;
		float InstigatorLocationBoxDisorderSize = 0.f;
		float ExplosionIgnoreHearingThreshold = 0.f;
	};

	TMap<FPerceptionListenerID, FMyDigestedHearingProperties> MyDigestedProperties;
};
