#include "Dev/DevRealTimePacer.h"

#include <thread>

ADevRealTimePacer::ADevRealTimePacer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevRealTimePacer::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Counted from the first frame, so loading the map is not made up for.
	if (!bStarted)
	{
		bStarted = true;
		RealStart = std::chrono::steady_clock::now();
		return;
	}
	GameSeconds += DeltaSeconds;
	const std::chrono::steady_clock::time_point Due = RealStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(GameSeconds));
	std::this_thread::sleep_until(Due);
}
