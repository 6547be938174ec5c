/*
 * Turns the selected skin index into a data-table row, then into its base or story look, and puts
 * that look's meshes on the owner's tagged components. BeginPlay applies the skin once and
 * subscribes to the progression manager, so a story change runs the same refresh. The chosen skin
 * is not cached: a refresh or helmet switch resolves it again from settings, table, save file and
 * story progression. The helmet flag is the state carried between calls; EnableHelmet writes it
 * and a third-person refresh reads it.
 */
#include "Player/PlayerSkinComponent.h"

#include "Characters/Components/Appearance/CharacterAppearanceSettings.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PlatformFeatures.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Save/SaveManagerComponent.h"
#include "SaveGameSystem.h"

DEFINE_LOG_CATEGORY(LogPlayerSkin);

namespace PlayerSkinComponentPrivate
{
UPlayerProgressionManager* FindProgressionManager(const UObject* Context)
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(Context);
	return GameState ? GameState->PlayerProgressionManager.Get() : nullptr;
}

// The game was finished once the new-game-plus initial save is on the disk.
bool HasFinishedGame(const UObject* Context)
{
	const UWorld* World = Context->GetWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	const USaveManagerComponent* SaveManager = GameMode ? GameMode->SaveManager.Get() : nullptr;
	ISaveGameSystem* System = IPlatformFeaturesModule::Get().GetSaveGameSystem();
	// Only the existence of the save for this user is tested, its contents are not read. A world
	// without an authoritative game mode, such as a network client, answers false.
	return SaveManager && System && System->DoesSaveGameExist(*SaveManager->NewGamePlusInitialSaveName.ToString(), SaveManager->GetUserIndex());
}
} // namespace PlayerSkinComponentPrivate

UPlayerSkinComponent::UPlayerSkinComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bAutoActivate = true;
}

void UPlayerSkinComponent::BeginPlay()
{
	Super::BeginPlay();
	// An inactive component leaves before subscribing, so activating it later neither dresses the
	// player nor follows story changes.
	if (!IsActive())
	{
		return;
	}
	if (UPlayerProgressionManager* Progression = PlayerSkinComponentPrivate::FindProgressionManager(this))
	{
		Progression->OnPlayerSkinProgressionChanged.AddUniqueDynamic(this, &UPlayerSkinComponent::RefreshPlayerSkin);
	}
	RefreshPlayerSkin();
}

TOptional<FSingleCharacterSkin> UPlayerSkinComponent::GetCurrentSkinData() const
{
	using namespace PlayerSkinComponentPrivate;
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const int32 Index = Settings ? Settings->GetPlayerSelectedSkin() : -1;
	// A negative index, also used when the settings are missing, means no skin: callers then leave
	// the present meshes alone.
	if (Index < 0)
	{
		return {};
	}
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTableStore* Store = GameState ? GameState->DataTableStore.Get() : nullptr;
	const UDataTable* Table = Store ? Store->PlayerSkinsDataTable.Get() : nullptr;
	if (!Table)
	{
		return {};
	}
	TArray<FPlayerCharacterSkin*> Rows;
	Table->GetAllRows<FPlayerCharacterSkin>(TEXT("PlayerSkinComponent::RefreshPlayerSkin"), Rows);
	// Finished-game rows are not offered before the game was finished; later rows move up.
	const bool bFinishedGame = HasFinishedGame(this);
	// With rows A, B (reward) and C, index 1 picks C before the game is finished and B afterwards.
	// Dropping null rows here also lets the code below dereference any row that is left.
	Rows.RemoveAll([bFinishedGame](const FPlayerCharacterSkin* Row) { return !Row || (Row->bFinishGameReward && !bFinishedGame); });
	if (Rows.IsEmpty())
	{
		return {};
	}
	// An index past the end falls back to the first row: index 5 among 2 rows uses row 0.
	const FPlayerCharacterSkin& Row = *Rows[Rows.IsValidIndex(Index) ? Index : 0];
	const UPlayerProgressionManager* Progression = FindProgressionManager(this);
	const int32 StoryProgression = Progression ? Progression->PlayerSkinStoryProgression : 0;
	// Progression 0 stands for the base look, and a number without an entry in the map falls back
	// to it too.
	if (StoryProgression != 0)
	{
		if (const FSingleCharacterSkin* StorySkin = Row.StoryProgressionSkins.Find(StoryProgression))
		{
			return *StorySkin;
		}
	}
	return Row.BasePlayerSkin;
}

USkeletalMesh* UPlayerSkinComponent::LoadSkeletalMesh(const TSoftObjectPtr<USkeletalMesh>& Mesh)
{
	// The load blocks the calling thread until the mesh is in memory.
	return Mesh.IsNull() ? nullptr : Mesh.LoadSynchronous();
}

USkeletalMeshComponent* UPlayerSkinComponent::FindTaggedMesh(FName Tag) const
{
	const AActor* Owner = GetOwner();
	const TArray<UActorComponent*> Tagged = Owner ? Owner->GetComponentsByTag(UActorComponent::StaticClass(), Tag) : TArray<UActorComponent*>();
	// Later components with the same tag are not tried, even when the first one is of another
	// class.
	return Tagged.IsEmpty() ? nullptr : Cast<USkeletalMeshComponent>(Tagged[0]);
}

bool UPlayerSkinComponent::ApplyMesh(USkeletalMeshComponent* Component, const TSoftObjectPtr<USkeletalMesh>& Mesh)
{
	USkeletalMesh* Loaded = Component ? LoadSkeletalMesh(Mesh) : nullptr;
	if (!Loaded)
	{
		return false;
	}
	Component->SetSkeletalMesh(Loaded, true);
	// Each slot shows the new mesh's own material.
	for (const FName& Slot : Component->GetMaterialSlotNames())
	{
		// Material overrides belong to the component, not the mesh, so those set for the previous
		// mesh would otherwise carry over.
		Component->SetMaterialByName(Slot, nullptr);
	}
	return true;
}

void UPlayerSkinComponent::RefreshPlayerSkin()
{
	if (!IsActive())
	{
		return;
	}
	const TOptional<FSingleCharacterSkin> Skin = GetCurrentSkinData();
	if (!Skin || !GetOwner())
	{
		return;
	}
	const FMeshTags& Tags = GetDefault<UCharacterAppearanceSettings>()->MeshTags;
	TArray<FString> Worn;
	const auto Apply = [&Worn](USkeletalMeshComponent* Component, const TSoftObjectPtr<USkeletalMesh>& Mesh)
	{
		if (ApplyMesh(Component, Mesh))
		{
			Worn.Add(FString::Printf(TEXT("%s on %s"), *Component->GetSkeletalMeshAsset()->GetName(), *Component->GetName()));
		}
	};
	if (SkeletalMeshType == ESkeletalMeshType::FirstPerson)
	{
		if (USkeletalMeshComponent* Arms = FindTaggedMesh(Tags.MainMeshTagName))
		{
			// In first person the main tag marks the arms; a panini tag on the same component
			// selects the mesh made for that projection.
			Apply(Arms, Arms->ComponentHasTag(Tags.PaniniMeshTagName) ? Skin->PlayerHandsMeshPanini : Skin->PlayerHandsMesh);
		}
		Apply(FindTaggedMesh(Tags.GrabbingMeshTagName), Skin->PlayerHandsMesh);
	}
	else
	{
		const AActor* Owner = GetOwner();
		// Both tags must be present before either mesh is swapped, so a missing head component
		// cannot leave a new body under an old head.
		if (Owner->GetComponentsByTag(UActorComponent::StaticClass(), Tags.MainMeshTagName).IsEmpty() ||
			Owner->GetComponentsByTag(UActorComponent::StaticClass(), Tags.HeadMeshTagName).IsEmpty())
		{
			return;
		}
		Apply(FindTaggedMesh(Tags.MainMeshTagName), Skin->PlayerMainMesh);
		Apply(FindTaggedMesh(Tags.HeadMeshTagName), bHelmetEnabled ? Skin->PlayerHeadMesh : Skin->PlayerHeadNoHelmetMesh);
	}
	UE_LOG(LogPlayerSkin, Display, TEXT("%s wears the player skin \"%s\" (%s)"), *GetOwner()->GetName(), *Skin->SkinName.ToString(),
		Worn.IsEmpty() ? TEXT("no mesh loaded") : *FString::Join(Worn, TEXT(", ")));
}

void UPlayerSkinComponent::EnableHelmet(const bool bEnable)
{
	if (!IsActive())
	{
		return;
	}
	const TOptional<FSingleCharacterSkin> Skin = GetCurrentSkinData();
	// Head stays null when there is no skin, which keeps the next condition from reading an empty
	// Skin.
	USkeletalMeshComponent* Head = Skin ? FindTaggedMesh(GetDefault<UCharacterAppearanceSettings>()->MeshTags.HeadMeshTagName) : nullptr;
	if (Head && ApplyMesh(Head, bEnable ? Skin->PlayerHeadMesh : Skin->PlayerHeadNoHelmetMesh))
	{
		bHelmetEnabled = bEnable;
	}
}
