/*
 * Answers bounds, socket and material queries on skeletal meshes, and builds skeletons and meshes
 * from content documents. The two handlers read bones first, then virtual bones, then sockets,
 * because the later stages look up bones by name. A mesh holds its own copy of the bones in
 * RefSkeleton beside its Skeleton pointer, and its own sockets take precedence over the
 * skeleton's. Bad entries are reported and left out, while an asset is given up when it has no
 * source of bones or ReadBones finds none usable.
 */
#include "Engine/SkeletalMesh.h"

#include "Animation/Skeleton.h"
#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Engine/SkeletalMeshSocket.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

void USkeletalMesh::SetSkeleton(USkeleton* InSkeleton)
{
	Skeleton = InSkeleton;
	if (Skeleton)
	{
		// A copy: bones added to the skeleton afterwards do not show up here until this is called
		// again. A null skeleton leaves the earlier bones in place.
		RefSkeleton = Skeleton->GetReferenceSkeleton();
	}
}

FBoxSphereBounds USkeletalMesh::GetBounds() const
{
	// No render geometry: the reference pose of the bones, padded, stands in for it.
	FBox Box(ForceInit);
	for (int32 Index = 0; Index < RefSkeleton.GetNum(); ++Index)
	{
		Box += RefSkeleton.GetComponentSpaceRefPose(Index).GetLocation();
	}
	// Without bones the box is still invalid; adding the origin makes it a point that the padding
	// can grow.
	if (!Box.IsValid)
	{
		Box += FVector::ZeroVector;
	}
	// Negative padding counts as 0, so the box never shrinks. Bones from X 0 to 100 with padding
	// 10 give -10 to 110.
	return FBoxSphereBounds(Box.ExpandBy(FMath::Max(0.0f, BoundsPadding)));
}

USkeletalMeshSocket* USkeletalMesh::FindSocket(FName InSocketName) const
{
	int32 Unused = INDEX_NONE;
	return FindSocketAndIndex(InSocketName, Unused);
}

USkeletalMeshSocket* USkeletalMesh::FindSocketAndIndex(FName InSocketName, int32& OutIndex) const
{
	// OutIndex refers to the mesh's own Sockets only. It stays INDEX_NONE when the socket comes
	// from the skeleton, and AddSocket relies on that to tell the two apart.
	OutIndex = INDEX_NONE;
	if (InSocketName.IsNone())
	{
		return nullptr;
	}
	for (int32 Index = 0; Index < Sockets.Num(); ++Index)
	{
		if (Sockets[Index] && Sockets[Index]->SocketName == InSocketName)
		{
			OutIndex = Index;
			return Sockets[Index];
		}
	}
	return Skeleton ? Skeleton->FindSocket(InSocketName) : nullptr;
}

TArray<USkeletalMeshSocket*> USkeletalMesh::GetActiveSocketList() const
{
	TArray<USkeletalMeshSocket*> Result;
	for (USkeletalMeshSocket* Socket : Sockets)
	{
		if (Socket)
		{
			Result.Add(Socket);
		}
	}
	if (Skeleton)
	{
		for (USkeletalMeshSocket* Socket : Skeleton->Sockets)
		{
			if (!Socket)
			{
				continue;
			}
			// Result grows during this loop, so when several skeleton sockets share a name only
			// the first is kept.
			const bool bOverridden = Result.ContainsByPredicate([Socket](const USkeletalMeshSocket* Own) { return Own->SocketName == Socket->SocketName; });
			if (!bOverridden)
			{
				Result.Add(Socket);
			}
		}
	}
	return Result;
}

USkeletalMeshSocket* USkeletalMesh::GetSocketByIndex(int32 Index) const
{
	// Index counts in the merged list, which drops null entries and continues into the skeleton's
	// sockets. It is not the index FindSocketAndIndex gives: with a null first entry in Sockets,
	// the second entry is 0 here and 1 there.
	const TArray<USkeletalMeshSocket*> Active = GetActiveSocketList();
	return Active.IsValidIndex(Index) ? Active[Index] : nullptr;
}

USkeletalMeshSocket* USkeletalMesh::AddSocket(FName InSocketName, FName InBoneName, const FTransform& RelativeTransform)
{
	int32 Index = INDEX_NONE;
	USkeletalMeshSocket* Socket = FindSocketAndIndex(InSocketName, Index);
	// The index decides, not the pointer. A socket found on the skeleton comes back with
	// INDEX_NONE, so the mesh gets a new socket that overrides it and the skeleton, which other
	// meshes may use, is not modified.
	if (Index == INDEX_NONE)
	{
		Socket = NewObject<USkeletalMeshSocket>(this);
		Sockets.Add(Socket);
	}
	Socket->SocketName = InSocketName;
	Socket->BoneName = InBoneName;
	Socket->RelativeLocation = RelativeTransform.GetLocation();
	Socket->RelativeRotation = RelativeTransform.Rotator();
	Socket->RelativeScale = RelativeTransform.GetScale3D();
	return Socket;
}

UMaterialInterface* USkeletalMesh::GetSlotMaterial(int32 SlotIndex) const
{
	// A slot outside the array gives null, so callers need not check the range first.
	return Materials.IsValidIndex(SlotIndex) ? Materials[SlotIndex].MaterialInterface : nullptr;
}

FName USkeletalMesh::GetSlotName(int32 SlotIndex) const
{
	return Materials.IsValidIndex(SlotIndex) ? Materials[SlotIndex].MaterialSlotName : NAME_None;
}

TArray<FString> USkeletalMesh::K2_GetAllMorphTargetNames() const
{
	TArray<FString> Names;
	for (const FName& Name : MorphTargetNames)
	{
		Names.Add(Name.ToString());
	}
	return Names;
}

namespace SkeletalMeshPrivate
{
// Reads "Bones": [{"Name", "Parent", "Location", "Rotation", "Scale"}] in parent-first order. A
// bad bone is reported and left out (with it, every bone below it).
bool ReadBones(FContentLoadContext& Context, FContentPropertyWriter& Writer, const FContentValue& Bones, UObject* Owner, FReferenceSkeleton& OutSkeleton)
{
	if (!Bones.IsArray())
	{
		Context.AddError(TEXT("Bones"), FString::Printf(TEXT("expected an array of bones, got %s"), Bones.DescribeType()));
		return false;
	}
	for (int32 Index = 0; Index < Bones.Num(); ++Index)
	{
		const FContentValue& Bone = Bones[Index];
		const FString Path = FString::Printf(TEXT("Bones[%d]"), Index);
		const FName BoneName(*Bone.GetString(TEXT("Name")));
		if (!Bone.IsObject() || BoneName.IsNone())
		{
			Context.AddError(Path, TEXT("a bone needs a Name"));
			continue;
		}
		const FString ParentText = Bone.GetString(TEXT("Parent"));
		// An empty Parent marks the root. The lookup sees only bones added so far: listing "hand"
		// with parent "arm" ahead of "arm" loses the hand.
		const int32 ParentIndex = ParentText.IsEmpty() ? INDEX_NONE : OutSkeleton.FindRawBoneIndex(FName(*ParentText));
		// INDEX_NONE stands for both "no parent" and "parent not found"; the text tells them
		// apart. Without this test a misspelt parent would turn the bone into a root.
		if (!ParentText.IsEmpty() && ParentIndex == INDEX_NONE)
		{
			Context.AddError(Path, FString::Printf(TEXT("parent '%s' of bone '%s' is not a bone listed before it; left out"), *ParentText, *BoneName.ToString()));
			continue;
		}
		// A field the document omits keeps its identity value.
		FVector Location = FVector::ZeroVector;
		FRotator Rotation = FRotator::ZeroRotator;
		FVector Scale = FVector::OneVector;
		bool bOk = true;
		if (const FContentValue* Value = Bone.Find(TEXT("Location")))
		{
			// Using &= lets all three fields be tried even after one has failed.
			bOk &= Writer.WriteStructValue(TBaseStructure<FVector>::Get(), &Location, *Value, Path + TEXT(".Location"), Owner);
		}
		if (const FContentValue* Value = Bone.Find(TEXT("Rotation")))
		{
			bOk &= Writer.WriteStructValue(TBaseStructure<FRotator>::Get(), &Rotation, *Value, Path + TEXT(".Rotation"), Owner);
		}
		if (const FContentValue* Value = Bone.Find(TEXT("Scale")))
		{
			bOk &= Writer.WriteStructValue(TBaseStructure<FVector>::Get(), &Scale, *Value, Path + TEXT(".Scale"), Owner);
		}
		// The bone is dropped whole rather than added with a partly read transform.
		if (!bOk)
		{
			continue;
		}
		if (!OutSkeleton.AddRawBone(BoneName, ParentIndex, FTransform(Rotation, Location, Scale)))
		{
			// AddRawBone only reports failure, so the message follows from the parent: without
			// one, there may be a second root or a taken name; with one, the name is taken.
			Context.AddError(Path, ParentIndex == INDEX_NONE
				? FString::Printf(TEXT("bone '%s' has no parent, but the skeleton already has its root (or the name is taken); left out"), *BoneName.ToString())
				: FString::Printf(TEXT("bone name '%s' is already taken; left out"), *BoneName.ToString()));
		}
	}
	// Some bad entries are tolerated; only a skeleton left with no bone at all fails.
	if (OutSkeleton.GetRawBoneNum() == 0)
	{
		Context.AddError(TEXT("Bones"), TEXT("no usable bone"));
		return false;
	}
	return true;
}

// "VirtualBones": [{"VirtualBoneName", "SourceBoneName", "TargetBoneName"}].
void ReadVirtualBones(FContentLoadContext& Context, const FContentValue& Entries, USkeleton* Skeleton, FReferenceSkeleton* MeshSkeleton)
{
	if (!Entries.IsArray())
	{
		Context.AddError(TEXT("VirtualBones"), FString::Printf(TEXT("expected an array, got %s"), Entries.DescribeType()));
		return;
	}
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		const FContentValue& Entry = Entries[Index];
		const FName Name(*Entry.GetString(TEXT("VirtualBoneName")));
		const FName Source(*Entry.GetString(TEXT("SourceBoneName")));
		const FName Target(*Entry.GetString(TEXT("TargetBoneName")));
		// Callers pass either Skeleton or MeshSkeleton and null for the other. Mind the argument
		// order: AddNewVirtualBone takes the name last, AddVirtualBone takes it first.
		const bool bAdded = Skeleton ? Skeleton->AddNewVirtualBone(Source, Target, Name) : (MeshSkeleton && MeshSkeleton->AddVirtualBone(Name, Source, Target));
		if (!bAdded)
		{
			Context.AddError(FString::Printf(TEXT("VirtualBones[%d]"), Index), FString::Printf(TEXT("virtual bone '%s' needs a free name and known source and target bones; left out"), *Name.ToString()));
		}
	}
}

// "Sockets": [{"SocketName", "BoneName", "RelativeLocation", "RelativeRotation", "RelativeScale"}].
void ReadSockets(FContentLoadContext& Context, FContentPropertyWriter& Writer, const FContentValue& Entries, UObject* Outer, const FReferenceSkeleton& Bones, TArray<USkeletalMeshSocket*>& OutSockets)
{
	if (!Entries.IsArray())
	{
		Context.AddError(TEXT("Sockets"), FString::Printf(TEXT("expected an array of sockets, got %s"), Entries.DescribeType()));
		return;
	}
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		const FContentValue& Entry = Entries[Index];
		const FString Path = FString::Printf(TEXT("Sockets[%d]"), Index);
		const FName SocketName(*Entry.GetString(TEXT("SocketName")));
		const FName BoneName(*Entry.GetString(TEXT("BoneName")));
		// Bones must already be filled, virtual bones included, which is why both handlers read
		// sockets last.
		if (!Entry.IsObject() || SocketName.IsNone() || Bones.FindBoneIndex(BoneName) == INDEX_NONE)
		{
			Context.AddError(Path, FString::Printf(TEXT("a socket needs a SocketName and the BoneName of a bone (got '%s'); left out"), *BoneName.ToString()));
			continue;
		}
		// Only the list being filled is searched, so a mesh may reuse the name of a socket on its
		// skeleton and thereby override it.
		if (OutSockets.ContainsByPredicate([SocketName](const USkeletalMeshSocket* Socket) { return Socket->SocketName == SocketName; }))
		{
			Context.AddError(Path, FString::Printf(TEXT("socket '%s' is listed twice; left out"), *SocketName.ToString()));
			continue;
		}
		USkeletalMeshSocket* Socket = NewObject<USkeletalMeshSocket>(Outer);
		// SocketName and BoneName are not assigned separately; the values read above only serve
		// the checks, and the socket gets its own from this call.
		Writer.ApplyToObject(Socket, Entry, Path);
		OutSockets.Add(Socket);
	}
}

// Builds a skeleton from the bones in its document, which are required: there is no other asset to
// take them from.
class FSkeletonContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		USkeleton* Skeleton = NewObject<USkeleton>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		FContentPropertyWriter Writer(Context);
		const FContentValue* Bones = Document.Find(TEXT("Bones"));
		if (!Bones)
		{
			Context.AddError(TEXT("Bones"), TEXT("a skeleton needs bones"));
			return nullptr;
		}
		if (!ReadBones(Context, Writer, *Bones, Skeleton, Skeleton->GetMutableReferenceSkeleton()))
		{
			return nullptr;
		}
		if (const FContentValue* Virtual = Document.Find(TEXT("VirtualBones")))
		{
			// Goes through the skeleton itself, not its reference skeleton, hence the null last
			// argument.
			ReadVirtualBones(Context, *Virtual, Skeleton, nullptr);
		}
		if (const FContentValue* Sockets = Document.Find(TEXT("Sockets")))
		{
			ReadSockets(Context, Writer, *Sockets, Skeleton, Skeleton->GetReferenceSkeleton(), Skeleton->Sockets);
		}
		return Skeleton;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/Engine.Skeleton");
	}
};

// Builds a mesh whose bones come from the document or from a named Skeleton. When both are given,
// the document's bones fill RefSkeleton and the Skeleton pointer stays as named.
class FSkeletalMeshContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		FContentPropertyWriter Writer(Context);
		// Skeleton, Materials, PhysicsAsset, MorphTargetNames, NumLODs... are plain properties.
		Writer.ApplyToObject(Mesh, Document, FString(), {TEXT("Type"), TEXT("Bones"), TEXT("VirtualBones"), TEXT("Sockets")});

		const FContentValue* Bones = Document.Find(TEXT("Bones"));
		if (Bones)
		{
			// Bones of its own: the mesh gets a skeleton of them (unless one was named).
			if (!ReadBones(Context, Writer, *Bones, Mesh, Mesh->GetMutableRefSkeleton()))
			{
				return nullptr;
			}
			if (!Mesh->Skeleton)
			{
				// The skeleton is created inside the mesh and named after it, so "Hero" gets
				// "Hero_Skeleton".
				USkeleton* Skeleton = NewObject<USkeleton>(Mesh, FName(*(Context.GetAssetName() + TEXT("_Skeleton"))));
				// Copied before the virtual bones are read, so those go into the mesh's
				// RefSkeleton only.
				Skeleton->GetMutableReferenceSkeleton() = Mesh->GetRefSkeleton();
				Mesh->Skeleton = Skeleton;
			}
		}
		else if (Mesh->Skeleton)
		{
			// The pointer is already set; the call is made for its other effect, copying the
			// skeleton's bones into RefSkeleton, which the socket lookup below needs.
			Mesh->SetSkeleton(Mesh->Skeleton);
		}
		else
		{
			Context.AddError(TEXT("Bones"), TEXT("a skeletal mesh needs Bones or a Skeleton"));
			return nullptr;
		}
		if (const FContentValue* Virtual = Document.Find(TEXT("VirtualBones")))
		{
			// Added to the mesh's copy of the bones, so a named skeleton is left unchanged.
			ReadVirtualBones(Context, *Virtual, nullptr, &Mesh->GetMutableRefSkeleton());
		}
		if (const FContentValue* Sockets = Document.Find(TEXT("Sockets")))
		{
			ReadSockets(Context, Writer, *Sockets, Mesh, Mesh->GetRefSkeleton(), Mesh->Sockets);
		}
		return Mesh;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/Engine.SkeletalMesh");
	}
};

// The constant exists to run the lambda during static initialisation, which registers both
// handlers without an explicit call.
const bool bHandlersRegistered = []()
{
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("Skeleton")), MakeShared<FSkeletonContentHandler>());
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("SkeletalMesh")), MakeShared<FSkeletalMeshContentHandler>());
	return true;
}();
}
