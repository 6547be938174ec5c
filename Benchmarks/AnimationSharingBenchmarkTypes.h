#pragma once

// The state processor of the animation-sharing benchmark: each actor's state is an entry of a
// table the benchmark changes between frames.

#include "CoreMinimal.h"
#include "AnimationSharingStateProcessor.h"
#include "GameFramework/Actor.h"

#include "AnimationSharingBenchmarkTypes.generated.h"

namespace AnimationSharingBenchmarkPrivate
{
inline TMap<const AActor*, int32>& WantedStates()
{
	static TMap<const AActor*, int32> States;
	return States;
}
}

UCLASS()
class UBenchSharingStateProcessor : public UAnimationSharingStateProcessor
{
	GENERATED_BODY()

public:
	void ProcessActorState_Implementation(int32& OutState, AActor* InActor, uint8 /*CurrentState*/, uint8 /*OnDemandState*/, bool& bShouldProcess) override
	{
		const int32* Wanted = AnimationSharingBenchmarkPrivate::WantedStates().Find(InActor);
		bShouldProcess = Wanted != nullptr;
		if (Wanted)
		{
			OutState = *Wanted;
		}
	}
};
