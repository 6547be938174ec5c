#pragma once

// ADevRealTimePacer: holds each frame back until real time has caught up with game time. The
// headless program plays frames as fast as it can, so without it a few seconds of play pass in a
// fraction of a second and saving, which waits on the disk, would fall far behind the clock;
// with it a development map runs at the pace of a played game.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include <chrono>

#include "DevRealTimePacer.generated.h"

UCLASS()
class ADevRealTimePacer : public AActor
{
	GENERATED_BODY()

public:
	ADevRealTimePacer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

private:
	bool bStarted = false;
	double GameSeconds = 0.0;
	std::chrono::steady_clock::time_point RealStart;
};
