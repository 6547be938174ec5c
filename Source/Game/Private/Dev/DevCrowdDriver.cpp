/*
 * Ties the crowd map together through events and polling. BeginPlay binds to the spawn group's
 * completion and prepares the fog; the completion handler logs agents and leaders, then starts the
 * sublevel streaming, whose own completion is logged in turn. Tick meanwhile moves the player and
 * compares the visible sublevels and the visited fog cells with those already logged, so that each
 * is reported once.
 */
#include "Dev/DevCrowdDriver.h"

#include "AI/AIGroupLeaderController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Core/AsyncStreamLevels.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Enemies/CrowdGroupLeader.h"
#include "Engine/LevelStreaming.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/CrowdSpawnGroupComponent.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Misc/PackageName.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevCrowd, Log, All);

namespace DevCrowdDriverPrivate
{
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("none"));
}
}

ADevCrowdDriver::ADevCrowdDriver(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevCrowdDriver::BeginPlay()
{
	Super::BeginPlay();
	// Without a Crowd actor that carries this component nothing is bound, and neither the crowd
	// log nor the sublevel streaming that follows it starts.
	if (UCrowdSpawnGroupComponent* Group = Crowd ? Crowd->FindComponentByClass<UCrowdSpawnGroupComponent>() : nullptr)
	{
		Group->OnSpawnCompleted.AddUniqueDynamic(this, &ADevCrowdDriver::OnCrowdSpawned);
	}
	AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	if (State && State->FogOfWar && FogMap)
	{
		// The same name goes to Init and to ActiveLevel, and LogNewCells looks the level up by
		// ActiveLevel.
		const FString Level = UGlobalFunctionLibrary::GetCurrentLevelName(this).ToString();
		State->FogOfWar->Init(Level, FogMap, FogMin.X, FogMax.X, FogMin.Y, FogMax.Y, FogAreaSize, FogCompression, true);
		State->FogOfWar->ActiveLevel = Level;
		State->FogOfWar->SetVisibilityTexture(FogBrush);
		// The float division keeps the fraction for rounding up: a map 100 pixels wide at
		// compression 8 gives 12.5, logged as 13 cells.
		UE_LOG(LogDevCrowd, Display, TEXT("Fog of war of %s: %dx%d cells of %d pixels"), *Level, FMath::CeilToInt(FogMap->GetSizeX() / float(FogCompression)),
			FMath::CeilToInt(FogMap->GetSizeY() / float(FogCompression)), FogCompression);
	}
}

void ADevCrowdDriver::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0); Player && Walked < WalkSeconds)
	{
		// The clamp makes the last step end at WalkTo: with WalkSeconds at 4, one second in is a
		// quarter of the way, and 3.9 plus a frame of 0.3 counts as 4. With WalkSeconds at zero
		// the branch is never entered and the player stays where it is.
		Walked = FMath::Min(Walked + DeltaSeconds, WalkSeconds);
		Player->SetActorLocation(FMath::Lerp(WalkFrom, WalkTo, double(Walked / FMath::Max(WalkSeconds, 0.01f))));
	}
	LogStreamedLevels();
	LogNewCells();
}

void ADevCrowdDriver::OnCrowdSpawned(USpawnPointComponent* SpawnPointComponent)
{
	using namespace DevCrowdDriverPrivate;
	const UCrowdSpawnGroupComponent* Group = Cast<UCrowdSpawnGroupComponent>(SpawnPointComponent);
	if (!Group)
	{
		return;
	}
	for (const TWeakObjectPtr<AActor>& Each : Group->GetSpawnedGroupActors())
	{
		// The group hands out weak pointers, so an agent destroyed since its spawn comes back null
		// and is skipped.
		const AActor* Agent = Each.Get();
		const UCharacterAppearanceComponent* Look = Agent ? Agent->FindComponentByClass<UCharacterAppearanceComponent>() : nullptr;
		if (Look)
		{
			UE_LOG(LogDevCrowd, Display, TEXT("%s wears %s, %s, %s"), *Agent->GetName(), *NameOf(Look->BodyDataAsset), *NameOf(Look->HeadDataAsset),
				*NameOf(Look->HairDataAsset));
		}
	}
	for (const TWeakObjectPtr<ACrowdGroupLeader>& Each : Group->GetSpawnedLeaders())
	{
		const ACrowdGroupLeader* Leader = Each.Get();
		const AAIGroupLeaderController* Controller = Leader ? Cast<AAIGroupLeaderController>(Leader->GetController()) : nullptr;
		const UBlackboardComponent* Board = Controller ? Controller->GetBlackboardComponent() : nullptr;
		if (!Board)
		{
			continue;
		}
		UE_LOG(LogDevCrowd, Display, TEXT("Leader %s of %s (crowd %d, %d members, registered %s): MovementVolumeHalfSize %.1f, MovementVolumeLocation %s, DestroyAtEscapePoint %s"),
			*Leader->GetName(), *Leader->GetTeamTag(), Leader->CrowdID, Leader->GetMembers().Num(), Leader->GetCrowdManager() ? TEXT("yes") : TEXT("no"),
			Board->GetValueAsFloat(TEXT("MovementVolumeHalfSize")), *Board->GetValueAsVector(TEXT("MovementVolumeLocation")).ToString(),
			Board->GetValueAsBool(TEXT("DestroyAtEscapePoint")) ? TEXT("true") : TEXT("false"));
	}
	if (!Sublevels.IsEmpty())
	{
		UAsyncStreamLevels* Stream = UAsyncStreamLevels::AsyncStreamLevels(this, Sublevels, true);
		// Bound before Activate, so a completion that comes during activation is still heard.
		Stream->LevelStreamingCompleted.AddDynamic(this, &ADevCrowdDriver::OnSublevelsStreamed);
		Stream->Activate();
	}
}

void ADevCrowdDriver::OnSublevelsStreamed()
{
	UE_LOG(LogDevCrowd, Display, TEXT("All %d sublevels streamed"), Sublevels.Num());
}

void ADevCrowdDriver::LogStreamedLevels()
{
	for (const ULevelStreaming* Level : GetWorld()->GetStreamingLevels())
	{
		// Levels still loading or hidden are passed over and looked at again on the next tick.
		if (!Level || !Level->IsLevelVisible())
		{
			continue;
		}
		const FName Name(*FPackageName::GetShortName(Level->GetWorldAssetPackageName()));
		if (!LevelsSeen.Contains(Name))
		{
			LevelsSeen.Add(Name);
			UE_LOG(LogDevCrowd, Display, TEXT("Sublevel %s streamed in and visible"), *Name.ToString());
		}
	}
}

void ADevCrowdDriver::LogNewCells()
{
	AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	FFogOfWarLevelData* Level = State && State->FogOfWar ? State->FogOfWar->FindLevel(State->FogOfWar->ActiveLevel) : nullptr;
	if (!Level)
	{
		return;
	}
	for (int32 Word = 0; Word < Level->VisitedPlaces.Num(); ++Word)
	{
		for (int32 Bit = 0; Bit < 32; ++Bit)
		{
			// Each array entry packs 32 cells: word 2, bit 5 is cell 69, which with 20 cells to a
			// line is logged as column 9, row 3.
			const int32 Cell = Word * 32 + Bit;
			if (Level->IsCellVisited(Cell) && !CellsSeen.Contains(Cell))
			{
				CellsSeen.Add(Cell);
				UE_LOG(LogDevCrowd, Display, TEXT("Fog cell %d (%d, %d) visited"), Cell, Cell % Level->BitsPerLine, Cell / Level->BitsPerLine);
			}
		}
	}
}
