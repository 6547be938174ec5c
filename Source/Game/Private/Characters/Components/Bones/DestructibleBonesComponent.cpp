/*
 * Removes bones from a character's skeletal meshes as damage adds up on them. A hit goes through
 * DamageBone, which counts damage per bone, to DestroyBoneWithCategory, which either files a
 * request with the destructible manager or goes straight on to RemoveBoneWithSwap. RemoveBone then
 * plays effects, tells listeners, records the bone and passes the removal on to bones that have
 * lost their last holder. LastHitMesh is the mesh these steps act on, so it has to be set before
 * they run. Blasts are queued and walked one bone a tick.
 */
#include "Characters/Components/Bones/DestructibleBonesComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Bones/RadialBoneDamage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameStateBase.h"
#include "Interaction/DestructibleManager.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Player/FPPCharacter.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

UDestructibleBonesComponent::UDestructibleBonesComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = false;
}

void UDestructibleBonesComponent::InitializeComponent()
{
	Super::InitializeComponent();
	HealthComponent = GetComponentByNameOrClass<UHealthComponent>(GetOwner());
	if (bProcessSupportedBones)
	{
		// The graph is built before the health events are bound, so the first hit already finds
		// its links. It is a snapshot: later edits of DestructibleConfig do not reach it.
		BuildSupportGraph();
	}
	Activate(true);
}

void UDestructibleBonesComponent::UninitializeComponent()
{
	UnbindHealth();
	Super::UninitializeComponent();
}

void UDestructibleBonesComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	BindHealth();
}

void UDestructibleBonesComponent::Deactivate()
{
	Super::Deactivate();
	UnbindHealth();
}

// Binds both direct hits and blasts. AddUnique matters because Activate can run more than once,
// and a second binding would double the damage. Without a health component nothing is bound and
// the component stays passive.
void UDestructibleBonesComponent::BindHealth()
{
	if (UHealthComponent* Health = HealthComponent.Get())
	{
		Health->OnDamageReceived.AddUniqueDynamic(this, &UDestructibleBonesComponent::OnDamage);
		Health->OnRadialDamageEventReceived.AddUniqueDynamic(this, &UDestructibleBonesComponent::OnRadialDamageEventReceived);
	}
}

void UDestructibleBonesComponent::UnbindHealth()
{
	if (UHealthComponent* Health = HealthComponent.Get())
	{
		Health->OnDamageReceived.RemoveDynamic(this, &UDestructibleBonesComponent::OnDamage);
		Health->OnRadialDamageEventReceived.RemoveDynamic(this, &UDestructibleBonesComponent::OnRadialDamageEventReceived);
	}
}

void UDestructibleBonesComponent::BeginPlay()
{
	Super::BeginPlay();
	const UWorld* World = GetWorld();
	const AGameStateBase* GameState = World ? World->GetGameState() : nullptr;
	// The manager lives on the game state and may be absent; explosive removals are then carried
	// out at once instead of being queued.
	DestructibleManager = GameState ? GameState->FindComponentByClass<UDestructibleManager>() : nullptr;

	AActor* Owner = GetOwner();
	if (bHideBonesAtInit)
	{
		for (const FBonesToHide& Entry : HiddenBonesAtInit)
		{
			if (Entry.MeshComponentName.IsNone())
			{
				continue;
			}
			if (USkeletalMeshComponent* Mesh = GetComponentByNameOrClass<USkeletalMeshComponent>(Owner, Entry.MeshComponentName))
			{
				HideProvidedBones(Mesh, Entry.Bones, Entry.PhysicsBodyOption);
			}
		}
	}
	// Bones already recorded as destroyed are applied to the meshes now, and again on each
	// activation of the owner through OnOwnerActivated.
	HideDestroyedBones();
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Owner))
	{
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UDestructibleBonesComponent::OnOwnerActivated);
	}
}

void UDestructibleBonesComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// A blast uses two handles: the first step waits on RadialProcessingTimer, the following
		// ones on NextBoneTimer. Both have to be cleared to stop a blast in mid-walk.
		World->GetTimerManager().ClearTimer(RadialProcessingTimer);
		World->GetTimerManager().ClearTimer(NextBoneTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void UDestructibleBonesComponent::OnOwnerActivated(AActor* /*ActivatedActor*/)
{
	HideDestroyedBones();
}

float UDestructibleBonesComponent::GetAccumulatedBoneDamage(FName Bone) const
{
	const float* Total = AccumulatedBoneDamage.Find(Bone);
	return Total ? *Total : 0.f;
}

// ---- Hits ----

void UDestructibleBonesComponent::OnDamage(const FDamageInfo& DamageInfo)
{
	// Explosions arrive through the radial path.
	if ((DamageInfo.DamageType && DamageInfo.DamageType->IsA(UExplosiveDamageType::StaticClass())) || DamageInfo.BoneName.IsNone() || !DamageInfo.HitComponent)
	{
		// Hits without a bone or component are dropped as well: the bone name is the key of the
		// damage total, and the component is the mesh to change.
		return;
	}
	// A copy: a removal may broadcast into code that edits the setups.
	const TArray<FDestructibleBonesSetup> Setups = DestructibleConfig;
	for (const FDestructibleBonesSetup& Setup : Setups)
	{
		for (const FDestructibleBones& Entry : Setup.Bones)
		{
			if (Entry.BoneName == DamageInfo.BoneName)
			{
				DamageBone(Setup, DamageInfo, Entry);
			}
		}
	}
}

// Adds the hit to the bone's total and decides between two stages: a visible bone is removed once
// the total reaches the setup's DamageToHide, while a hidden one is finished off by any further
// hit if bTerminateHiddenBone is set. Hits refused by the player rule return before they are
// counted.
void UDestructibleBonesComponent::DamageBone(const FDestructibleBonesSetup& Setup, const FDamageInfo& Hit, const FDestructibleBones& Entry)
{
	if (Setup.bOnlyPlayerCanDestroy)
	{
		const AController* Instigator = Hit.InstigatedBy.Get();
		if (!Instigator || !Cast<AFPPCharacter>(Instigator->GetPawn()))
		{
			return;
		}
	}
	USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Hit.HitComponent.Get());
	if (!Mesh)
	{
		// Forgetting the old mesh keeps later removal steps from changing one this hit did not
		// touch.
		LastHitMesh = nullptr;
		return;
	}
	LastHitMesh = Mesh;

	float& Total = AccumulatedBoneDamage.FindOrAdd(Hit.BoneName, 0.f);
	Total += Hit.Damage;
	// The limit is inclusive: with DamageToHide 100, hits of 60 and 40 reach it on the second.
	// Total refers into the map, so it is read before any removal, whose broadcast could add
	// entries and move the storage.
	const bool bThresholdReached = float(Setup.DamageToHide) <= Total;
	const bool bHidden = Mesh->IsBoneHiddenByName(Hit.BoneName);

	if (bThresholdReached && !bHidden)
	{
		DestroyBoneWithCategory(Hit.DamageCategory, Hit.BoneName, false, Entry.BoneRemovalActionType, Entry.bOverrideConfigParticles);
	}
	else if (bTerminateHiddenBone && bHidden)
	{
		// A swapped bone keeps its body, so it can still be hit: that hit removes it for good.
		HideTerminatedBones(Hit.BoneName, PBO_None);
		DestroyBoneWithCategory(Hit.DamageCategory, Hit.BoneName, true, Entry.BoneRemovalActionType, Entry.bOverrideConfigParticles);
	}
}

// Explosive removals go to the manager as requests, since one blast can take many bones; other
// categories, or an explosion without a manager, are handled within this call.
void UDestructibleBonesComponent::DestroyBoneWithCategory(EWeaponDamageCategory Category, FName Bone, bool bAlreadyHidden, EBoneRemovalActionType RemovalType, bool bOverride)
{
	const bool bExplosive = Category == EWeaponDamageCategory::Explosive;
	if (bExplosive)
	{
		if (UDestructibleManager* Manager = DestructibleManager.Get())
		{
			Manager->AddDestructionRequest(this, Bone, RemovalType, bOverride);
			return;
		}
	}
	RemoveBoneWithSwap(Bone, bAlreadyHidden, RemovalType, bOverride, bExplosive, true);
}

// Puts a swap stage in front of the removal. Take a bone listed in both maps: the first bullet
// shows its replacement and returns, with no effects, broadcast or record; a later hit comes in
// with bAlreadyHidden set, skips this block and removes it. An explosion does both stages in one
// call. A bone listed in the swap map alone is swapped and then removed at once.
void UDestructibleBonesComponent::RemoveBoneWithSwap(FName Bone, bool bAlreadyHidden, EBoneRemovalActionType RemovalType, bool bOverride, bool bExplosive, bool bSpawnEffects)
{
	if (bSwapBoneVisibility && !bAlreadyHidden && SwapBoneVisibilityMap.Contains(Bone))
	{
		ShowSwapBone(Bone, PBO_None);
		if (TerminateBoneMap.Contains(Bone))
		{
			if (!bExplosive)
			{
				// Bullets only swap it; a later hit terminates it.
				return;
			}
			HideTerminatedBones(Bone, PBO_None);
		}
	}
	RemoveBone(Bone, bExplosive, bSpawnEffects, RemovalType, bOverride);
}

void UDestructibleBonesComponent::RemoveBone(FName Bone, bool bExplosive, bool bSpawnEffects, EBoneRemovalActionType RemovalType, bool bOverride)
{
	if (USkeletalMeshComponent* Mesh = LastHitMesh.Get())
	{
		if (RemovalType == EBoneRemovalActionType::HideBone)
		{
			Mesh->HideBoneByName(Bone, PBO_Term);
		}
		else
		{
			// With a zero impulse the joint is released without a push, and the part moves on
			// under whatever physics already acts on it.
			Mesh->BreakConstraint(FVector::ZeroVector, FVector::ZeroVector, Bone);
		}
	}
	if (bSpawnEffects)
	{
		// Effects must come before the bone is added to DestroyedBones, because SpawnBoneEffects
		// skips bones found there. That same check keeps a second removal of the bone silent.
		SpawnBoneEffects(Bone, bOverride);
	}
	OnBoneDestruction.Broadcast(Bone, RemovalType);
	DestroyedBones.Add(Bone);

	// Without support processing the removal ends with this one bone.
	if (!bProcessSupportedBones)
	{
		return;
	}
	// Dependent bones go the way of the bone that held them.
	for (const FName& Dependent : DetachFromSupportGraph(Bone))
	{
		// The bone was already taken out of the graph when this list was made, so the recursion
		// below ends even if bones hold each other in a ring.
		UDestructibleManager* Manager = DestructibleManager.Get();
		if (bExplosive && Manager)
		{
			Manager->AddDestructionRequest(this, Dependent, RemovalType, false);
		}
		else
		{
			// Passing true for bAlreadyHidden skips the swap stage: a bone that lost its support
			// is removed outright, and its own dependents follow from the nested call.
			RemoveBoneWithSwap(Dependent, true, RemovalType, false, bExplosive, true);
		}
	}
}

// ---- Effects ----

namespace
{
	template<class T>
	T* LoadBoneAsset(const TSoftObjectPtr<T>& Reference)
	{
		if (Reference.IsNull())
		{
			return nullptr;
		}
		// An asset already in memory is used as it is; otherwise the load blocks the game thread
		// until it finishes. The result can still be null, so callers check it.
		T* Loaded = Reference.Get();
		return Loaded ? Loaded : Reference.LoadSynchronous();
	}
}

// Gathers the effects from every setup that names the bone, then plays one sound and either the
// setup's particle or the entries' own lists. Needs LastHitMesh for the position and does nothing
// for a bone already recorded as destroyed.
void UDestructibleBonesComponent::SpawnBoneEffects(FName Bone, bool bOverride)
{
	USkeletalMeshComponent* Mesh = LastHitMesh.Get();
	if (DestroyedBones.Contains(Bone) || !Mesh)
	{
		return;
	}
	const FVector Location = Mesh->GetBoneLocation(Bone);
	const FRotator Rotation = Mesh->GetSocketRotation(Bone);

	USoundBase* Sound = nullptr;
	UNiagaraSystem* Niagara = nullptr;
	UParticleSystem* Particle = nullptr;
	FVector Scale(1.0, 1.0, 1.0);
	// These point into DestructibleConfig, so the array must not change before the loop over them
	// below has finished.
	TArray<const FDestructibleBones*> Entries;
	for (const FDestructibleBonesSetup& Setup : DestructibleConfig)
	{
		const FDestructibleBones* Entry = Setup.Bones.FindByPredicate([Bone](const FDestructibleBones& Candidate) { return Candidate.BoneName == Bone; });
		if (!Entry)
		{
			continue;
		}
		Entries.Add(Entry);
		// The last setup naming the bone wins.
		Sound = LoadBoneAsset(Setup.SoundToSpawn);
		// An override replaces the particles alone: sound and scale still come from the setup, and
		// the setup's particle assets are not even loaded.
		if (!bOverride)
		{
			Niagara = LoadBoneAsset(Setup.NiagaraParticleToSpawn);
			Particle = LoadBoneAsset(Setup.ParticleToSpawn);
		}
		Scale = Setup.ParticleScale;
	}

	if (Sound)
	{
		UGameplayStatics::PlaySoundAtLocation(this, Sound, Location, FRotator::ZeroRotator, 1.f, 1.f);
	}
	UWorld* World = GetWorld();
	if (bOverride)
	{
		for (const FDestructibleBones* Entry : Entries)
		{
			// Within an entry the Niagara list takes precedence; the other particle list is used
			// only when it is empty. A listed Niagara asset that fails to load does not fall back
			// to it.
			if (Entry->OverriddenNiagaraParticleToSpawn.Num() > 0)
			{
				for (const TSoftObjectPtr<UNiagaraSystem>& System : Entry->OverriddenNiagaraParticleToSpawn)
				{
					if (UNiagaraSystem* Loaded = LoadBoneAsset(System))
					{
						FEffectsPool::SpawnEmitterAtLocation(World, Loaded, Location, Rotation, Scale);
					}
				}
			}
			else
			{
				for (const TSoftObjectPtr<UParticleSystem>& System : Entry->OverriddenParticleToSpawn)
				{
					if (UParticleSystem* Loaded = LoadBoneAsset(System))
					{
						FEffectsPool::SpawnEmitterAttached(World, Loaded, Location, Rotation, Scale);
					}
				}
			}
		}
	}
	else if (Niagara)
	{
		FEffectsPool::SpawnEmitterAtLocation(World, Niagara, Location, Rotation, Scale);
	}
	else if (Particle)
	{
		FEffectsPool::SpawnEmitterAttached(World, Particle, Location, Rotation, Scale);
	}
}

// ---- Bone visibility ----

void UDestructibleBonesComponent::ShowSwapBone(FName Bone, EPhysBodyOp Option)
{
	USkeletalMeshComponent* Mesh = LastHitMesh.Get();
	const FName* Swap = SwapBoneVisibilityMap.Find(Bone);
	if (!Mesh || Bone.IsNone() || !Swap || Swap->IsNone())
	{
		return;
	}
	// The replacement is shown and the original hidden in the same call, so neither both nor none
	// of them is left visible.
	Mesh->UnHideBoneByName(*Swap);
	Mesh->HideBoneByName(Bone, Option);
}

// Hides the bones listed under Bone, not Bone itself; callers hide that one separately, usually
// together with its physics body.
void UDestructibleBonesComponent::HideTerminatedBones(FName Bone, EPhysBodyOp Option)
{
	USkeletalMeshComponent* Mesh = LastHitMesh.Get();
	const FBoneArray* Terminated = TerminateBoneMap.Find(Bone);
	if (!Mesh || Bone.IsNone() || !Terminated)
	{
		return;
	}
	for (const FName& Name : Terminated->Bones)
	{
		Mesh->HideBoneByName(Name, Option);
	}
}

// Hides without recording: these bones are not added to DestroyedBones, no effects play and no
// broadcast is sent, so HideDestroyedBones will not restore them.
void UDestructibleBonesComponent::HideProvidedBones(USkeletalMeshComponent* Mesh, const TArray<FName>& BonesToHide, TEnumAsByte<EPhysBodyOp> PhysicsBodyOptionForBonesToHide)
{
	if (!Mesh)
	{
		return;
	}
	for (const FName& Name : BonesToHide)
	{
		Mesh->HideBoneByName(Name, PhysicsBodyOptionForBonesToHide);
	}
}

void UDestructibleBonesComponent::HideDestroyedBones()
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	TArray<USkeletalMeshComponent*> Meshes;
	Owner->GetComponents(Meshes);
	for (USkeletalMeshComponent* Mesh : Meshes)
	{
		// The swap and terminate helpers act on LastHitMesh, so it is pointed at each mesh in turn
		// and is left on the last one.
		LastHitMesh = Mesh;
		for (const FName& Name : DestroyedBones)
		{
			if (SwapBoneVisibilityMap.Contains(Name))
			{
				ShowSwapBone(Name, PBO_None);
			}
			if (TerminateBoneMap.Contains(Name))
			{
				HideTerminatedBones(Name, PBO_None);
			}
			Mesh->HideBoneByName(Name, PBO_Term);
			// Sent per mesh and per bone, so two meshes and three destroyed bones give six
			// broadcasts. The type is HideBone even for a bone first removed by breaking its
			// constraint, so listeners must cope with repeats.
			OnBoneDestruction.Broadcast(Name, EBoneRemovalActionType::HideBone);
		}
		// An off-screen mesh does not refresh its pose by itself.
		UDestructibleManager* Manager = DestructibleManager.Get();
		UWorld* World = GetWorld();
		// A mesh not drawn within the last 0.2 seconds counts as off screen, and registering it is
		// only worth it when some bone was hidden.
		if (DestroyedBones.Num() > 0 && Manager && World && !World->IsRecentRenderTime(Mesh->GetLastRenderTime(), 0.2f))
		{
			Manager->RegisterMeshForRefresh(Mesh);
		}
	}
}

// Applies the swap map first and the terminate map second, skipping bones already recorded as
// destroyed. It works on LastHitMesh, so it changes nothing visible until a mesh has been set.
void UDestructibleBonesComponent::ForceDestroyOnGivenBones(bool /*bExplosion*/)
{
	TArray<FName> SwapKeys;
	SwapBoneVisibilityMap.GetKeys(SwapKeys);
	for (const FName& Key : SwapKeys)
	{
		if (DestroyedBones.Contains(Key))
		{
			continue;
		}
		ShowSwapBone(Key, PBO_None);
		// A bone in both maps gets its effects from the second loop instead, otherwise they would
		// play twice.
		if (!TerminateBoneMap.Contains(Key))
		{
			SpawnBoneEffects(Key, false);
		}
	}
	TArray<FName> TerminateKeys;
	TerminateBoneMap.GetKeys(TerminateKeys);
	for (const FName& Key : TerminateKeys)
	{
		if (DestroyedBones.Contains(Key))
		{
			continue;
		}
		HideTerminatedBones(Key, PBO_None);
		SpawnBoneEffects(Key, false);
		if (USkeletalMeshComponent* Mesh = LastHitMesh.Get())
		{
			Mesh->HideBoneByName(Key, PBO_Term);
		}
	}
}

// ---- Support graph ----

int32 UDestructibleBonesComponent::FindSupportNode(FName Bone) const
{
	for (int32 Index = 0; Index < SupportGraph.Num(); ++Index)
	{
		// Removed nodes keep their slot and are passed over here, so a destroyed bone is reported
		// as missing.
		if (SupportGraph[Index].bInGraph && SupportGraph[Index].BoneName == Bone)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Links each configured bone to the bones it holds up, which are those in its SupportBones. The
// first pass creates all nodes and the second links them, so an entry may name a bone that is
// configured after it.
void UDestructibleBonesComponent::BuildSupportGraph()
{
	SupportGraph.Reset();
	for (const FDestructibleBonesSetup& Setup : DestructibleConfig)
	{
		for (const FDestructibleBones& Entry : Setup.Bones)
		{
			SupportGraph.AddDefaulted_GetRef().BoneName = Entry.BoneName;
		}
	}
	for (const FDestructibleBonesSetup& Setup : DestructibleConfig)
	{
		for (const FDestructibleBones& Entry : Setup.Bones)
		{
			if (Entry.SupportBones.Num() == 0)
			{
				continue;
			}
			const int32 Holder = FindSupportNode(Entry.BoneName);
			for (const FName& SupportName : Entry.SupportBones)
			{
				const int32 Supported = FindSupportNode(SupportName);
				// A supported name that has no entry of its own gets no node, so losing its holder
				// will not remove it.
				if (Supported == INDEX_NONE)
				{
					continue;
				}
				// Links are stored in both directions as array indexes; AddUnique keeps a name
				// listed twice from leaving a stale link behind when one is removed.
				SupportGraph[Holder].Supported.AddUnique(Supported);
				SupportGraph[Supported].Holders.AddUnique(Holder);
			}
		}
	}
}

// Takes a bone out of the graph and returns the bones left without any holder. If A and B both
// hold C, removing A returns nothing, and removing B afterwards returns C. A bone without a node
// gives an empty list.
TArray<FName> UDestructibleBonesComponent::DetachFromSupportGraph(FName Bone)
{
	TArray<FName> Freed;
	const int32 Node = FindSupportNode(Bone);
	if (Node == INDEX_NONE)
	{
		return Freed;
	}
	for (const int32 Holder : SupportGraph[Node].Holders)
	{
		SupportGraph[Holder].Supported.Remove(Node);
	}
	for (const int32 Supported : SupportGraph[Node].Supported)
	{
		FDestructibleBoneSupportNode& Held = SupportGraph[Supported];
		Held.Holders.Remove(Node);
		// Only bones that just lost a link are tested, so one that had no holder from the start is
		// not reported as freed.
		if (Held.Holders.Num() == 0)
		{
			Freed.Add(Held.BoneName);
		}
	}
	// The slot is emptied and flagged instead of erased, because erasing it would shift the
	// indexes stored in other nodes.
	FDestructibleBoneSupportNode& Removed = SupportGraph[Node];
	Removed.Holders.Reset();
	Removed.Supported.Reset();
	Removed.bInGraph = false;
	return Freed;
}

TArray<FName> UDestructibleBonesComponent::GetSupportGraphBones() const
{
	TArray<FName> Bones;
	for (const FDestructibleBoneSupportNode& Node : SupportGraph)
	{
		if (Node.bInGraph)
		{
			Bones.Add(Node.BoneName);
		}
	}
	return Bones;
}

// ---- Blasts ----

void UDestructibleBonesComponent::OnRadialDamageEventReceived(const FRadialDamageEvent& RadialDamageEvent, float /*DamageAmount*/, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	UWorld* World = GetWorld();
	if (USkeletalMeshComponent* Mesh = RadialBoneDamage::QueueEvent(RadialDamageEvent, PendingRadialEvents, RadialProcessingTimer, World))
	{
		const TWeakObjectPtr<USkeletalMeshComponent> WeakMesh(Mesh);
		// The mesh travels as a weak pointer, so if it is destroyed before the step runs,
		// ProcessRadialEvent sees null.
		World->GetTimerManager().SetTimer(RadialProcessingTimer, FTimerDelegate::CreateUObject(this, &UDestructibleBonesComponent::ProcessRadialEvent, WeakMesh, 0), World->GetDeltaSeconds(), false);
	}
}

// Runs the next bone on the following tick, which spreads the cost of a large skeleton over many
// frames. The delegate does not fire once this component is gone.
void UDestructibleBonesComponent::ScheduleNextRadialStep(TWeakObjectPtr<USkeletalMeshComponent> OwnerMesh, int32 Index)
{
	if (UWorld* World = GetWorld())
	{
		NextBoneTimer = World->GetTimerManager().SetTimerForNextTick(FTimerDelegate::CreateUObject(this, &UDestructibleBonesComponent::ProcessRadialEvent, OwnerMesh, Index));
	}
}

// Handles one bone of the oldest queued blast, then schedules the next bone or, after the last,
// the next blast. The event stays at the head until its final bone, so each step reads the same
// one.
void UDestructibleBonesComponent::ProcessRadialEvent(TWeakObjectPtr<USkeletalMeshComponent> OwnerMeshWeakPtr, int32 CurrentIndex)
{
	USkeletalMeshComponent* Mesh = OwnerMeshWeakPtr.Get();
	if (!Mesh || PendingRadialEvents.Num() == 0)
	{
		// Nothing to step through: the head event is dropped and nothing is scheduled.
		if (PendingRadialEvents.Num() > 0)
		{
			PendingRadialEvents.RemoveAt(0);
		}
		UWorld* World = GetWorld();
		if (PendingRadialEvents.Num() == 0 && World)
		{
			World->GetTimerManager().ClearTimer(RadialProcessingTimer);
		}
		return;
	}

	// Copied because DamageBone can broadcast, and a listener may cause another blast that changes
	// the list.
	const FRadialDamageEvent Event = PendingRadialEvents[0];
	FDamageInfo Info;
	// A bone that gets no damage is simply skipped; the walk still moves on below.
	if (RadialBoneDamage::ComputeBoneDamage(Event, Mesh, CurrentIndex, ExplosionDamageScaleFactor, GetOwner(), Info))
	{
		const TArray<FDestructibleBonesSetup> Setups = DestructibleConfig;
		for (const FDestructibleBonesSetup& Setup : Setups)
		{
			for (const FDestructibleBones& Entry : Setup.Bones)
			{
				if (Entry.BoneName == Info.BoneName)
				{
					DamageBone(Setup, Info, Entry);
				}
			}
		}
	}

	// On a 50-bone mesh the indexes run from 0 to 49, so the step at 49 fails this test and ends
	// the blast.
	if (CurrentIndex + 1 < Mesh->GetNumBones())
	{
		ScheduleNextRadialStep(OwnerMeshWeakPtr, CurrentIndex + 1);
		return;
	}
	PendingRadialEvents.RemoveAt(0);
	if (PendingRadialEvents.Num() > 0)
	{
		// The next blast starts again at bone 0, on the mesh it hit first, which need not be the
		// mesh just walked.
		ScheduleNextRadialStep(RadialBoneDamage::GetFirstHitMesh(PendingRadialEvents[0]), 0);
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(RadialProcessingTimer);
	}
}
