#pragma once

// ADevTeamReport: the report of the teams development map. Once the map has started it logs every
// pawn with its team and controller, then how each pawn regards every other one, as the level's AI
// manager answers.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevTeamReport.generated.h"

UCLASS()
class ADevTeamReport : public AActor
{
	GENERATED_BODY()

public:
	void BeginPlay() override;

private:
	// On the first frame, when every placed pawn has been possessed.
	void Report();
};
