/*
 * Fills a container with loot, lets the player take it, and moves what is left to a carcass when a
 * dead owner is removed by force. Loot classes enter as class default objects; AddItems turns them
 * into stacks or, for weapons and chips, into spawned hidden instances. Activate and BeginPlay
 * both ask for the roll, and a flag lets only the first through. A successful interaction scales
 * the amounts once and then opens the loot window, while ConsumeItems shrinks the slots and
 * deactivates the container with the last one. Owners with a health component start inactive and
 * become lootable on death.
 */
#include "Weapons/Loot/LootInteractiveComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/AudioComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "HUD/FPPHudWidget.h"
#include "LevelFlow/GameplayComponent.h"
#include "Online/GameStatistics.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Inventory/ResourceItem.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

namespace LootInteractiveComponentPrivate
{
const FName LootOverlapTag(TEXT("LootInteractiveOverlap"));

// A class default object passed as an item stands for its class, so a stack can be named without
// any actor in the level; any other object stands for itself. Null gives false.
bool IsClassDefault(const ALootItem* Item)
{
	return Item && Item->HasAnyFlags(RF_ClassDefaultObject);
}

// Looks at the stored object, not at ItemClass, so a slot with an empty Item counts as holding no
// rifle.
bool HoldsRifle(const FBackpackSlot& Slot)
{
	return Cast<ARifle>(Slot.Item.Get()) != nullptr;
}

// The multiplier of the current difficulty in one of the game state's tables; 1 without an entry.
float DifficultyMultiplier(const TArray<float>& Table)
{
	// New game plus sits past the last entry: the table's last value holds for it.
	const int32 Index = AMyGameState::GetDifficultyTableIndex(static_cast<int32>(AMyGameState::GetDifficultyLevel()), Table.Num());
	return Index == INDEX_NONE ? 1.f : Table[Index];
}
} // namespace LootInteractiveComponentPrivate

ULootInteractiveComponent::ULootInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = true;
	// Without this flag the engine does not call InitializeComponent, and neither the overlap
	// shape nor OnItemsLooted would be hooked up.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = false;
}

// ---- Contents ----

int32 ULootInteractiveComponent::FindItemSlot(const ALootItem* Item) const
{
	if (!Item)
	{
		return INDEX_NONE;
	}
	const bool bClassDefault = LootInteractiveComponentPrivate::IsClassDefault(Item);
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		const FBackpackSlot& Slot = Slots[Index];
		// A class default object matches the first slot of exactly its class, stack or instance; a
		// subclass does not match. For an instance the flag is checked too, because a stack also
		// keeps an object in Item.
		if (bClassDefault ? Slot.ItemClass.Get() == Item->GetClass() : (Slot.bHasItemInstance && Slot.Item.Get() == Item))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 ULootInteractiveComponent::GetItemsAmount(ALootItem* Item) const
{
	const int32 Index = FindItemSlot(Item);
	return Index == INDEX_NONE ? 0 : Slots[Index].Amount;
}

void ULootInteractiveComponent::AddItems(ALootItem* Item, int32 Amount)
{
	using namespace LootInteractiveComponentPrivate;
	if (!Item || Amount < 1)
	{
		return;
	}
	ALootItem* Stored = Item;
	bool bInstance = true;
	if (IsClassDefault(Item))
	{
		// Only a stack grows: 10 rounds plus 5 become 15 in the same slot. Slots with an instance
		// are passed over, since their amount stands for that one actor.
		for (FBackpackSlot& Slot : Slots)
		{
			if (!Slot.bHasItemInstance && Slot.ItemClass.Get() == Item->GetClass())
			{
				Slot.Amount += Amount;
				return;
			}
		}
		UWorld* World = GetWorld();
		const FVector Location = GetOwner() ? GetOwner()->GetActorLocation() : FVector::ZeroVector;
		if (Item->IsA<AWeapon>() || Item->IsA<AChipItem>())
		{
			Stored = World ? World->SpawnActor<ALootItem>(Item->GetClass(), Location, FRotator::ZeroRotator) : nullptr;
			if (!Stored)
			{
				return;
			}
			if (ARifle* Rifle = Cast<ARifle>(Stored))
			{
				// The clip starts empty because the rifle's rounds are rolled as a separate stack.
				// A roll below 1 adds no stack, as the nested call returns at once.
				Rifle->CurrentAmmoInClip = 0;
				AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
				if (GameState && Rifle->AmmoItem)
				{
					// The rounds come first, so the list reads ammunition, then the weapon.
					AddItems(Rifle->AmmoItem->GetDefaultObject<ALootItem>(),
						GameState->GetLootRandomAmount(UGlobalFunctionLibrary::ClassToBlueprintName(Rifle->AmmoItem), LootSettings.LootSize, false));
				}
			}
			else if (AChipItem* Chip = Cast<AChipItem>(Stored))
			{
				Chip->RandomizeChip(MaxChipType, MinChipType);
			}
		}
		else
		{
			bInstance = false;
		}
	}

	FBackpackSlot Entry;
	Entry.ItemClass = Stored->GetClass();
	// An instance counts as one whatever was asked: a roll of 3 for a weapon class gives one
	// spawned weapon. A stack keeps the full amount and stores the class default object in Item.
	Entry.Amount = bInstance ? 1 : Amount;
	Entry.bHasItemInstance = bInstance;
	Entry.Item = Stored;
	if (bInstance)
	{
		Stored->SetActorHiddenInGame(true);
	}
	// The position is looked up only here because the nested call for the ammunition may have
	// changed Slots; an index taken before it could be stale.
	const UBackpack* Backpack = GetDefault<UBackpack>();
	Slots.Insert(Entry, Backpack->FindSlotInsertIndex(Slots, Stored));
}

void ULootInteractiveComponent::ConsumeItems(ALootItem* Item, int32 Amount)
{
	const int32 Index = FindItemSlot(Item);
	// A negative request would put items back into the container.
	if (Index == INDEX_NONE || Amount < 1)
	{
		return;
	}
	// A request larger than the slot takes what is there: asking for 5 of 3 takes 3, and listeners
	// and statistics are told 3.
	const int32 Taken = FMath::Min(Slots[Index].Amount, Amount);
	Slots[Index].Amount -= Taken;
	// Listeners run while the slot still exists with its reduced amount, possibly 0. Index is used
	// again below, so they must leave the order of Slots alone.
	OnItemLooted.Broadcast(Item, Taken);
	if (Cast<ABackpackItem>(Item))
	{
		if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
		{
			Statistics->CountItemCollected(Item, Taken);
		}
	}
	if (Slots[Index].Amount <= 0)
	{
		Slots.RemoveAt(Index);
		if (Slots.Num() == 0)
		{
			// Listeners hear of the emptied container before it is deactivated.
			OnLooted.Broadcast();
			Deactivate();
		}
	}
}

void ULootInteractiveComponent::SortSlotsWeaponsLast()
{
	using namespace LootInteractiveComponentPrivate;
	// Walks from the end and swaps each slot without a rifle with the first rifle before it. With
	// rifles R1, R2 and others A, B, the list R1, A, R2, B becomes B, A, R2, R1: the rifles end up
	// last, but neither group keeps its order.
	for (int32 Index = Slots.Num() - 1; Index >= 1; --Index)
	{
		if (HoldsRifle(Slots[Index]))
		{
			continue;
		}
		for (int32 Before = 0; Before < Index; ++Before)
		{
			if (HoldsRifle(Slots[Before]))
			{
				Slots.Swap(Index, Before);
				break;
			}
		}
	}
}

void ULootInteractiveComponent::FillLootSlots()
{
	if (bLootGenerated)
	{
		return;
	}
	// Set before the roll, so whichever of Activate and BeginPlay comes second leaves the contents
	// as they are, including slots the player has already emptied.
	bLootGenerated = true;
	Slots.Reset();
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (!GameState)
	{
		return;
	}
	if (LootSettings.bUseStandardLoot)
	{
		for (const TSubclassOf<ALootItem>& Class : StandardLootItems)
		{
			if (Class)
			{
				AddItems(Class->GetDefaultObject<ALootItem>(), GameState->GetLootRandomAmount(UGlobalFunctionLibrary::ClassToBlueprintName(Class), LootSettings.LootSize, true));
			}
		}
	}
	for (const TSubclassOf<ALootItem>& Class : LootSettings.OtherLootItems)
	{
		if (Class)
		{
			AddItems(Class->GetDefaultObject<ALootItem>(), GameState->GetLootRandomAmount(UGlobalFunctionLibrary::ClassToBlueprintName(Class), LootSettings.LootSize, false));
		}
	}
	for (ABackpackItem* Instance : LootSettings.OtherInstancedLootItems)
	{
		AddItems(Instance, 1);
	}
}

void ULootInteractiveComponent::ApplyDifficultyToSlots()
{
	using namespace LootInteractiveComponentPrivate;
	if (bDifficultyApplied)
	{
		return;
	}
	bDifficultyApplied = true;
	// The slots are moved out and drawn back in random order, so scaling also shuffles the list
	// and the order made by AddItems is gone afterwards.
	TArray<FBackpackSlot> Work = MoveTemp(Slots);
	Slots.Reset();
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	while (Work.Num() > 0)
	{
		const int32 Picked = FMath::RandRange(0, Work.Num() - 1);
		FBackpackSlot Entry = Work[Picked];
		Work.RemoveAt(Picked);
		if (GameState)
		{
			const FDifficultyModifiers& Modifiers = GameState->DifficultyModifiers;
			const UClass* Class = Entry.ItemClass.Get();
			const bool bAmmo = Class && Class->IsChildOf(AAmmoItem::StaticClass());
			float Multiplier = 1.f;
			// Resources are tested first, so they use their own table in any form. Of the rest,
			// stacks other than ammunition use the trade table; ammunition and instances use the
			// loot table.
			if (Class && Class->IsChildOf(AResourceItem::StaticClass()))
			{
				Multiplier = DifficultyMultiplier(Modifiers.CraftingResourcesAmountMultiplier);
			}
			else if (!Entry.bHasItemInstance && !bAmmo)
			{
				Multiplier = DifficultyMultiplier(Modifiers.TradeResourcesAmountMultiplier);
			}
			else
			{
				Multiplier = DifficultyMultiplier(Modifiers.LootAmountMultiplier);
			}
			const int32 Scaled = static_cast<int32>(Entry.Amount * Multiplier);
			// The cast drops the fraction, so an amount can fall to 0 and lose its slot. The entry
			// drawn last is raised to 1 instead, which keeps a filled container from coming out
			// empty. At 0.5, a 3 becomes 1, and a 1 vanishes unless it is drawn last.
			Entry.Amount = (Work.Num() == 0 && Scaled == 0) ? 1 : Scaled;
		}
		if (Entry.Amount != 0)
		{
			Slots.Add(Entry);
		}
	}
}

// ---- Life of a container ----

void ULootInteractiveComponent::OnRegister()
{
	AActor* Owner = GetOwner();
	if (UHealthComponent* Health = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr)
	{
		// A component can be registered more than once, and binding the same function twice trips
		// an engine check, hence the test before each binding.
		if (!Health->OnDeath.IsAlreadyBound(this, &ULootInteractiveComponent::OnDeath))
		{
			Health->OnDeath.AddDynamic(this, &ULootInteractiveComponent::OnDeath);
		}
		if (bShowLootAfterLoadedAsDead && !Health->OnLoadedAsDead.IsAlreadyBound(this, &ULootInteractiveComponent::OnLoadedAsDead))
		{
			Health->OnLoadedAsDead.AddDynamic(this, &ULootInteractiveComponent::OnLoadedAsDead);
		}
		// A body can be looted only after its death.
		bAutoActivate = false;
	}
	// Comes last because the engine's registration reads bAutoActivate and may activate the
	// component on the spot; cleared any later, a living body could already be lootable.
	Super::OnRegister();
}

void ULootInteractiveComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	// Stays null when no component carries the tag or the tagged one is not a shape, so each use
	// checks it.
	LootOverlapShape = Owner ? Cast<UShapeComponent>(Owner->FindComponentByTag(UActorComponent::StaticClass(), LootInteractiveComponentPrivate::LootOverlapTag)) : nullptr;
	if (LootOverlapShape)
	{
		// Overlaps stay off until OnDeath turns them on.
		LootOverlapShape->SetGenerateOverlapEvents(false);
	}
	if (!OnInteractFPPSuccess.IsAlreadyBound(this, &ULootInteractiveComponent::OnItemsLooted))
	{
		OnInteractFPPSuccess.AddDynamic(this, &ULootInteractiveComponent::OnItemsLooted);
	}
}

void ULootInteractiveComponent::BeginPlay()
{
	PreBeginPlay.Broadcast();
	UInteractiveComponent::BeginPlay();
	if (!OnInteractFPPSuccess.IsAlreadyBound(this, &ULootInteractiveComponent::OnInteractFPPEvent))
	{
		OnInteractFPPSuccess.AddDynamic(this, &ULootInteractiveComponent::OnInteractFPPEvent);
	}
	// Does nothing if activation has already rolled the contents. For an owner with a health
	// component, which does not activate by itself, this is normally where the roll happens, so
	// that OnDeath finds slots.
	FillLootSlots();
	if (!HasSomeItems())
	{
		Deactivate();
	}
	AActor* Owner = GetOwner();
	if (UGameplayComponent* Gameplay = Owner ? Owner->FindComponentByClass<UGameplayComponent>() : nullptr)
	{
		if (!Gameplay->OnForceDestroyed.IsAlreadyBound(this, &ULootInteractiveComponent::OnForceDestroyed))
		{
			Gameplay->OnForceDestroyed.AddDynamic(this, &ULootInteractiveComponent::OnForceDestroyed);
		}
	}
}

void ULootInteractiveComponent::Activate(bool bReset)
{
	// Activation can come before BeginPlay, so the contents are rolled here if needed. An empty
	// container is deactivated instead, and so cannot become active without slots.
	FillLootSlots();
	if (!HasSomeItems())
	{
		Deactivate();
		return;
	}
	Super::Activate(bReset);
}

void ULootInteractiveComponent::Deactivate()
{
	AActor* Owner = GetOwner();
	// A pawn keeps its effects, overlaps and place in the bodies manager; for other owners every
	// particle and audio component is stopped, not just those meant for the loot.
	if (Owner && !Owner->IsA<APawn>())
	{
		TArray<UParticleSystemComponent*> Particles;
		Owner->GetComponents(Particles);
		for (UParticleSystemComponent* Particle : Particles)
		{
			Particle->Deactivate();
		}
		TArray<UAudioComponent*> Sounds;
		Owner->GetComponents(Sounds);
		for (UAudioComponent* Sound : Sounds)
		{
			Sound->Deactivate();
		}
		if (LootOverlapShape)
		{
			LootOverlapShape->SetGenerateOverlapEvents(false);
		}
		FCleanBodiesManager::Get().RemoveBody(Owner);
	}
	Super::Deactivate();
}

void ULootInteractiveComponent::OnDeath(APawn* /*Pawn*/)
{
	// A body without contents stays inactive, and its overlap shape stays off.
	if (!HasSomeItems())
	{
		return;
	}
	Activate(false);
	if (LootOverlapShape)
	{
		LootOverlapShape->SetGenerateOverlapEvents(true);
	}
}

void ULootInteractiveComponent::OnLoadedAsDead()
{
	OnDeath(nullptr);
}

void ULootInteractiveComponent::OnForceDestroyed(APawn* /*Target*/)
{
	AActor* Owner = GetOwner();
	const UHealthComponent* Health = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr;
	// Only a dead owner that could still be looted leaves a carcass: the component must be active
	// with slots left, and a carcass class must be set.
	if (!IsActive() || !HasSomeItems() || !Health || Health->IsAlive() || !CarcassActorClass)
	{
		return;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTransform SpawnTransform = Owner->GetActorTransform();
	// The mesh is preferred to the actor's own transform because a body simulated by physics can
	// lie away from its root.
	if (const ACharacter* Character = Cast<ACharacter>(Owner); Character && Character->GetMesh())
	{
		SpawnTransform = Character->GetMesh()->GetComponentTransform();
	}
	else if (const USkeletalMeshComponent* Mesh = Owner->FindComponentByClass<USkeletalMeshComponent>())
	{
		SpawnTransform = Mesh->GetComponentTransform();
	}
	SpawnTransform.AddToTranslation(FVector(0.f, 0.f, 10.f));
	FActorSpawnParameters Params;
	// Something in the way may shift the carcass but cannot stop the spawn, which would lose the
	// loot.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	AActor* Carcass = World->SpawnActor(CarcassActorClass, &SpawnTransform, Params);
	if (!Carcass)
	{
		return;
	}
	ULootInteractiveComponent* CarcassLoot = Carcass->FindComponentByClass<ULootInteractiveComponent>();
	if (!CarcassLoot)
	{
		// Without a loot component the carcass could not hold anything, so it is removed again.
		Carcass->Destroy();
		return;
	}
	FCleanBodiesManager::Get().AddBody(Carcass);
	// Spawning during play has already run the carcass's BeginPlay, so its own roll is dropped in
	// favour of this container's contents.
	CarcassLoot->Slots.Reset();
	for (const FBackpackSlot& Slot : Slots)
	{
		// Instances go over as themselves, so AddItems neither spawns another weapon nor rolls
		// more ammunition. Stacks go over by class with their amount.
		if (Slot.bHasItemInstance)
		{
			CarcassLoot->AddItems(Slot.Item.Get(), 1);
		}
		else if (Slot.ItemClass)
		{
			CarcassLoot->AddItems(Slot.ItemClass->GetDefaultObject<ALootItem>(), Slot.Amount);
		}
	}
	// Has to follow the copying, since Activate deactivates a container without slots.
	CarcassLoot->Activate(false);
}

void ULootInteractiveComponent::OnInteractFPPEvent(AFPPCharacter* Character)
{
	// Scaling comes before the window opens, so the player sees the final amounts. The flag is
	// saved, which keeps a loaded container from being scaled twice.
	if (bShouldApplyDifficulty && !bDifficultyApplied)
	{
		ApplyDifficultyToSlots();
	}
	if (Character && Character->FPPHUDWidget)
	{
		Character->FPPHUDWidget->ShowLootWindow(this);
	}
}

void ULootInteractiveComponent::OnItemsLooted(AFPPCharacter* /*InPlayer*/)
{
	// Bound to the successful interaction, not to OnLooted: it runs when the container is opened,
	// with items possibly still inside.
	AActor* Owner = GetOwner();
	USkeletalMeshComponent* Mesh = nullptr;
	if (ACharacter* Character = Cast<ACharacter>(Owner))
	{
		Mesh = Character->GetMesh();
	}
	if (!Mesh && Owner)
	{
		Mesh = Owner->FindComponentByClass<USkeletalMeshComponent>();
	}
	if (Mesh)
	{
		for (const FName& Bone : BoneNamesToHideOnLooted)
		{
			// Ends the physics bodies of the hidden bone as well, so nothing invisible is left to
			// collide with.
			Mesh->HideBoneByName(Bone, EPhysBodyOp::PBO_Term);
		}
	}
	if (bShouldDeactivateAfterLooted)
	{
		Deactivate();
	}
}

void ULootInteractiveComponent::SetWidgetProperties(UUserWidget* /*Widget*/, FVector2D /*VRWidgetSize*/, FVector /*WidgetScale*/)
{
	// The VR interface owns what the widget shows.
}

void ULootInteractiveComponent::OnLoaded()
{
	for (const FBackpackSlot& Slot : Slots)
	{
		// A stack's Item is the class default object, which must not be hidden; the flag limits
		// this to real actors.
		if (Slot.bHasItemInstance && Slot.Item)
		{
			Slot.Item->SetActorHiddenInGame(true);
		}
	}
}
