#pragma once

// UMyAISense_Hearing: the game's hearing. It takes over the process's make-noise handler, so
// that the noises the player makes (and those made without an instigator) reach the AI through
// it, and other pawns' noises do not. Each noise becomes a stimulus whose strength falls off with
// distance, dropped when too weak for the listener's noise threshold, placed roughly where the
// instigator stands when it was made away from it and is not explosion-loud, and delivered after
// the time the sound needs to travel.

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

public:
	// One listener's hearing settings, taken from its game hearing config.
	struct FMyDigestedHearingProperties
	{
		float HearingRangeSq = 0.f;
		uint8 AffiliationFlags = 0;
		float AttentionIncreaseWithNoise = 0.f;
		float MinNoiseTreshold = 0.f;
		float InstigatorLocationBoxDisorderSize = 0.f;
		float ExplosionIgnoreHearingThreshold = 0.f;
	};

	const FMyDigestedHearingProperties* FindDigest(FPerceptionListenerID ListenerId) const { return MyDigestedProperties.Find(ListenerId); }

	// Strength falls off as 500000 / squared distance (full up to about 707 cm).
	static constexpr float FalloffNumerator = 500000.f;

private:
	TMap<FPerceptionListenerID, FMyDigestedHearingProperties> MyDigestedProperties;
};
