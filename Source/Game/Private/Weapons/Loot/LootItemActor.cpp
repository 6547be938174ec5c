/*
 * Runs a pickup from its start in the level until it is emptied. BeginPlay derives FakeAmount, the
 * number on offer, from Amount and the difficulty, then binds the interaction and registers with
 * the loot items manager. An interaction hands the loot to the backpack or to a Blueprint event,
 * and what was taken goes through ConsumeLoot, which updates both amounts, statistics and
 * listeners. From the first such call Amount holds the scaled remainder, marked by bAmountScaled
 * so that a load does not scale it again. An emptied pickup loses its interaction and pivot
 * components and is hidden or destroyed.
 */
#include "Weapons/Loot/LootItemActor.h"

#include "Components/StaticMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/Framework/MyGameState.h"
#include "Core/ItemData.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Engine/DataTable.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/PivotComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Online/GameStatistics.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Inventory/ResourceItem.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemsManager.h"
#include "Weapons/Weapon.h"

namespace LootItemActorPrivate
{
const FName EmissiveParameter(TEXT("EmissiveParameter"));
// The project's second custom trace channel: pickups block it so the player's loot traces see them.
constexpr ECollisionChannel LootTraceChannel = ECollisionChannel(15);
// A random chip is any type from the first to the fourth.
constexpr int32 ChipMaxType = 3;
constexpr int32 ChipMinType = 0;
}

ALootItemActor::ALootItemActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LootMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("LootMesh"));
	// The mesh is the root, so when ItemDrop simulates it the whole actor moves along.
	RootComponent = LootMesh;
	GameplayActivationComponent = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"));
	InteractionComponent = CreateDefaultSubobject<UInteractiveComponent>(TEXT("InteractionComponent"));
	PivotComponent = CreateDefaultSubobject<UPivotComponent>(TEXT("Pivot"));
	PivotComponent->SetupAttachment(LootMesh);
	ObjectOnMapComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("ObjectOnMapComponent"));
	ObjectOnMapComponent->SetupAttachment(LootMesh);
	ObjectOnMapComponent->Type = EMapPOIType::VE_Loot;
	ObjectOnMapComponent->Z = 0;
}

void ALootItemActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (LootMesh)
	{
		// Set once the components are initialized, so it wins over the collision responses
		// configured in a Blueprint.
		LootMesh->SetCollisionResponseToChannel(LootItemActorPrivate::LootTraceChannel, ECR_Block);
	}
}

void ALootItemActor::BeginPlay()
{
	Super::BeginPlay();
	// Leaves before anything is bound or registered; the manager pointer is still empty, so the
	// unregistering in EndPlay has nothing to do.
	if (Amount == 0)
	{
		Destroy();
		return;
	}
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (GameState)
	{
		UpdateFakeAmount(AMyGameState::GetDifficultyLevel());
		GameState->OnDifficultyLevelChanged.AddUniqueDynamic(this, &ALootItemActor::UpdateFakeAmount);
	}
	if (InteractionComponent)
	{
		InteractionComponent->OnInteractFPPSuccess.AddUniqueDynamic(this, &ALootItemActor::OnInteractFPP);
		InteractionComponent->SetMessagePivot(PivotComponent);
	}
	UpdateAppearance();
	if (GameState && GameState->LootItemsManager)
	{
		LootItemsManager = GameState->LootItemsManager.Get();
		RegisterWithManager();
	}
	if (InteractionComponent)
	{
		InitialInteractionMethod = InteractionComponent->InteractionMethod;
	}
	CachedBackpack = GameState ? GameState->Backpack.Get() : nullptr;
}

void ALootItemActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	UnregisterFromManager();
	Super::EndPlay(EndPlayReason);
}

void ALootItemActor::RegisterWithManager()
{
	if (ULootItemsManager* Manager = LootItemsManager.Get())
	{
		Manager->RegisterLootItem(this);
	}
}

void ALootItemActor::UnregisterFromManager()
{
	if (ULootItemsManager* Manager = LootItemsManager.Get())
	{
		Manager->UnregisterLootItem(this);
	}
}

void ALootItemActor::SetItemClass(TSubclassOf<ALootItem> NewItemClass)
{
	// Done while ItemClass still holds the old class, so the manager sees the old class when the
	// pickup leaves and the new one when it registers again.
	UnregisterFromManager();
	ItemClass = NewItemClass;
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (GameState)
	{
		LootItemsManager = GameState->LootItemsManager.Get();
		RegisterWithManager();
	}
}

void ALootItemActor::UpdateFakeAmount(EGameDifficultyLevel GameDifficultyLevel)
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	// A single item is never scaled, so a multiplier below 1 cannot make it vanish. Otherwise the
	// fraction is dropped: 5 at 0.5 offers 2. A level without an entry in the table leaves the
	// amount as it is.
	if (Amount != 1 && GameState)
	{
		const UClass* Class = ItemClass.Get();
		const bool bResource = Class && Class->IsChildOf(AResourceItem::StaticClass());
		const TArray<float>& Multipliers = bResource ? GameState->DifficultyModifiers.CraftingResourcesAmountMultiplier : GameState->DifficultyModifiers.LootAmountMultiplier;
		const int32 Level = int32(GameDifficultyLevel);
		const float Multiplier = Multipliers.IsValidIndex(Level) ? Multipliers[Level] : 1.f;
		FakeAmount = int32(float(Amount) * Multiplier);
	}
	UpdateAppearance();
}

void ALootItemActor::OnAfterLoad()
{
	if (bAmountScaled)
	{
		// What was left when saved has been scaled already.
		FakeAmount = Amount;
		UpdateAppearance();
	}
	else
	{
		UpdateFakeAmount(AMyGameState::GetDifficultyLevel());
	}
	if (Amount <= 0)
	{
		Retire();
	}
}

bool ALootItemActor::IsLootItemClass() const
{
	const UClass* Class = ItemClass.Get();
	return Class && Class->IsChildOf(ALootItem::StaticClass());
}

const FItemData* ALootItemActor::FindItemRow(const TCHAR* Context) const
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTable* Table = GameState && GameState->DataTableStore ? GameState->DataTableStore->ItemsData.Get() : nullptr;
	if (!Table || !IsLootItemClass())
	{
		return nullptr;
	}
	// Rows are keyed by the Blueprint name of the class. The last argument turns off the warning
	// for a missing row, so callers have to handle null.
	return Table->FindRow<FItemData>(UGlobalFunctionLibrary::ClassToBlueprintName(ItemClass.Get()), Context, false);
}

void ALootItemActor::SetDisplayedName()
{
	if (!IsLootItemClass())
	{
		// Without a valid item class there is nothing to show or take: the mesh is cleared and the
		// prompt switched off. UpdateAppearance switches it on again once a class with a row is
		// set.
		if (LootMesh)
		{
			LootMesh->SetStaticMesh(nullptr);
		}
		if (InteractionComponent)
		{
			InteractionComponent->Deactivate();
		}
		return;
	}
	const FItemData* Row = FindItemRow(TEXT("ALootItemActor::SetDisplayedName"));
	if (!Row || !InteractionComponent)
	{
		return;
	}
	// A name of Bandage with 3 on offer reads Bandage(3); a single one reads just Bandage.
	InteractionComponent->InteractionMessage = FakeAmount == 1 ? Row->DisplayedName : FText::Format(FText::FromString(TEXT("{0}({1})")), Row->DisplayedName, FakeAmount);
}

void ALootItemActor::UpdateAppearance()
{
	if (!InteractionComponent)
	{
		return;
	}
	SetDisplayedName();
	if (!IsLootItemClass())
	{
		return;
	}
	const FItemData* Row = FindItemRow(TEXT("ALootItemActor::UpdateAppearance"));
	if (!Row)
	{
		return;
	}
	InteractionComponent->Activate();
	if (LootMesh)
	{
		const int32 Count = Row->RandomMeshArray.Num();
		if (Count > 0)
		{
			// FRand can return exactly 1, which would give an index one past the end; with 4
			// meshes the minimum turns that 4 into 3.
			const int32 Index = FMath::Min(int32(FMath::FRand() * float(Count)), Count - 1);
			LootMesh->SetStaticMesh(Cast<UStaticMesh>(Row->RandomMeshArray[Index].LoadSynchronous()));
		}
		else
		{
			// Clears the material overrides, among them the dynamic one an earlier call put on
			// slot 0, so that the mesh shows its own materials.
			for (int32 Slot = 0; Slot < LootMesh->GetNumMaterials(); ++Slot)
			{
				LootMesh->SetMaterial(Slot, nullptr);
			}
			LootMesh->SetStaticMesh(Cast<UStaticMesh>(Row->LootMesh.LoadSynchronous()));
		}
	}
	UTexture2D* Icon = IconOverride.IsValid() ? IconOverride.Get() : Cast<UTexture2D>(Row->HUDIcon.LoadSynchronous());
	InteractionComponent->InteractionIndicatorBrush.SetResourceObject(Icon);
	if (LootMesh)
	{
		// Has to follow the mesh change, because the dynamic instance is built from the material
		// that slot 0 has at that moment.
		if (UMaterialInstanceDynamic* Material = LootMesh->CreateDynamicMaterialInstance(0))
		{
			Material->SetScalarParameterValue(LootItemActorPrivate::EmissiveParameter, bEmissiveOn ? 1.f : 0.f);
		}
	}
}

void ALootItemActor::OnInteractFPP(AFPPCharacter* /*Character*/)
{
	UBackpack* Backpack = CachedBackpack.IsValid() ? CachedBackpack.Get() : UBackpack::GetFromWorldContext(this);
	// A concrete instance takes precedence over ItemClass. If the backpack does not accept it, the
	// pickup stays unchanged.
	if (ALootItem* Instance = ItemInstance.Get())
	{
		ABackpackItem* Item = Cast<ABackpackItem>(Instance);
		if (Backpack && Item && Backpack->AddItemsToBackpack(Item, 1, true) > 0)
		{
			ConsumeLoot(1);
		}
		return;
	}
	UClass* Class = ItemClass.Get();
	if (Class && Class->IsChildOf(ABackpackItem::StaticClass()))
	{
		if (!Backpack)
		{
			return;
		}
		if (Class->IsChildOf(AWeapon::StaticClass()) || Class->IsChildOf(AChipItem::StaticClass()))
		{
			// Room is checked before spawning, so a full backpack leaves no stray actor in the
			// level.
			if (Backpack->HowManyItemsOfClassCanFitToBackpack(Class) < 1)
			{
				return;
			}
			UWorld* World = GetWorld();
			ABackpackItem* Spawned = World ? Cast<ABackpackItem>(World->SpawnActor(Class, &GetActorTransform())) : nullptr;
			if (!Spawned)
			{
				return;
			}
			if (AChipItem* Chip = Cast<AChipItem>(Spawned))
			{
				Chip->RandomizeChip(LootItemActorPrivate::ChipMaxType, LootItemActorPrivate::ChipMinType);
				// The backpack's weapon path takes rifles only: a chip goes in as the item it is.
				if (Backpack->AddItemsToBackpack(Chip, 1, true) < 1)
				{
					// The spawned chip has no owner if the backpack refuses it, so it is removed
					// and the pickup keeps its amount.
					Chip->Destroy();
					return;
				}
			}
			else
			{
				Backpack->AddWeaponToBackpack(Spawned, bUseFixedAmmoAmount, WeaponAmmoAmount);
			}
			ConsumeLoot(1);
			return;
		}
		// The backpack reports how many it took, and only those leave the pickup: with 10 on offer
		// and room for 6, 4 remain.
		ConsumeLoot(Backpack->AddItemsOfClassToBackpack(Class, FakeAmount, true));
		return;
	}
	// Reached by classes that are not backpack items. The Blueprint event grants the resources and
	// returns nothing, so the whole amount counts as taken.
	AddTradeResources();
	ConsumeLoot(FakeAmount);
}

void ALootItemActor::ConsumeLoot(int32 AmountTaken)
{
	// With Amount 10 at 0.5 the pickup offers 5; taking 3 leaves 2 in both fields. Without the
	// flag below, a load would scale that 2 down to 1.
	FakeAmount -= AmountTaken;
	Amount = FakeAmount;
	bAmountScaled = true;
	const UClass* Class = ItemClass.Get();
	if (Class && Class->IsChildOf(ABackpackItem::StaticClass()))
	{
		if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
		{
			// The pickup may have no item actor, so the class default object stands for what was
			// collected.
			Statistics->CountItemCollected(Class->GetDefaultObject<AActor>(), AmountTaken);
		}
	}
	OnLootTaken(AmountTaken);
	// Tests for exactly 0, so AmountTaken must not exceed FakeAmount.
	if (Amount == 0)
	{
		UnregisterFromManager();
		if (InteractionComponent)
		{
			InteractionComponent->OnInteractFPPSuccess.RemoveDynamic(this, &ALootItemActor::OnInteractFPP);
			InteractionComponent->DestroyComponent();
			// A hidden pickup lives on and still hears difficulty changes; the null pointer makes
			// UpdateAppearance return instead of touching a destroyed component.
			InteractionComponent = nullptr;
		}
		if (PivotComponent)
		{
			PivotComponent->DestroyComponent();
			PivotComponent = nullptr;
		}
		// Broadcast before Retire, which may destroy the actor, so listeners still get a usable
		// pickup.
		OnLootItemTakenDelegate.Broadcast(this);
		Retire();
		return;
	}
	if (InteractionComponent)
	{
		UpdateAppearance();
	}
}

void ALootItemActor::Retire()
{
	// Also used by OnAfterLoad, where an emptied pickup restored from a save has to be hidden
	// again.
	if (bHideWhenTaken)
	{
		SetActorEnableCollision(false);
		SetActorHiddenInGame(true);
		return;
	}
	Destroy();
}

void ALootItemActor::SetActorHiddenInGame(bool bNewHidden)
{
	Super::SetActorHiddenInGame(bNewHidden);
	// Lets the Blueprint follow each change of visibility, including the hiding done by Retire.
	OnSetActorHiddenInGame(bNewHidden);
}

void ALootItemActor::ItemDrop(bool bApplyImpulseOnDrop, float ImpulseStrength)
{
	if (!LootMesh)
	{
		return;
	}
	LootMesh->SetSimulatePhysics(true);
	LootMesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	if (bApplyImpulseOnDrop)
	{
		const APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0);
		const USceneComponent* PlayerRoot = Player ? Player->GetRootComponent() : nullptr;
		const FVector Forward = PlayerRoot ? PlayerRoot->GetForwardVector() : FVector::ForwardVector;
		// The last argument applies the vector as a change of velocity, so the mesh's mass does
		// not matter. Strength 200 with a level facing along X gives (200, 0, 100). Without a
		// player the world's X axis is used.
		LootMesh->AddImpulse(FVector(ImpulseStrength * Forward.X, ImpulseStrength * Forward.Y, ImpulseStrength * (Forward.Z + 0.5)), NAME_None, true);
	}
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (UOptimizationSettings* Optimization = GameState ? GameState->OptimizationSettings.Get() : nullptr)
	{
		Optimization->RegisterPhysicsActor(LootMesh);
	}
}
