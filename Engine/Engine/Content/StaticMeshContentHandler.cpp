/*
 * Turns a parsed static mesh document into a UStaticMesh with an optional body setup for
 * collision. BuildAsset creates the mesh, writes "Properties" onto it by reflection, then fills
 * the body setup from "Collision", leaving the triangles to ReadTriangles. Problems go to the load
 * context and do not stop the build, so the mesh is returned even when its collision was refused.
 * The initialiser at the end registers the handler under the type name "StaticMesh".
 */
#include "Content/StaticMeshContentHandler.h"

#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Engine/StaticMesh.h"
#include "PhysicsEngine/BodySetup.h"

namespace StaticMeshContentHandlerPrivate
{
bool ReadVector(const FContentValue& Value, FVector& Out)
{
	// The count is tested before the elements, so a short array is refused without being indexed.
	// Out is written only on success.
	if (!Value.IsArray() || Value.Num() != 3 || !Value[0].IsNumber() || !Value[1].IsNumber() || !Value[2].IsNumber())
	{
		return false;
	}
	Out = FVector(Value[0].AsNumber(), Value[1].AsNumber(), Value[2].AsNumber());
	return true;
}

bool ReadTriple(const FContentValue& Value, FTriIndices& Out)
{
	// Whole numbers are required: an index of 1.5 is refused rather than rounded.
	if (!Value.IsArray() || Value.Num() != 3 || !Value[0].IsInteger() || !Value[1].IsInteger() || !Value[2].IsInteger())
	{
		return false;
	}
	Out = FTriIndices(int32(Value[0].AsInt64()), int32(Value[1].AsInt64()), int32(Value[2].AsInt64()));
	return true;
}
}

UObject* FStaticMeshContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	// The mesh, its properties, then its collision; bounds come from the collision when not given.
	UStaticMesh* Mesh = NewObject<UStaticMesh>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
	FContentPropertyWriter Writer(Context);
	if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
	{
		Writer.ApplyToObject(Mesh, *Properties, TEXT("Properties"));
	}
	if (const FContentValue* Collision = Document.Find(TEXT("Collision")))
	{
		if (!Collision->IsObject())
		{
			Context.AddError(TEXT("Collision"), FString::Printf(TEXT("expected an object, got %s"), Collision->DescribeType()));
		}
		else
		{
			UBodySetup* Setup = Mesh->GetOrCreateBodySetup();
			// "Triangles" is named apart because ReadTriangles handles it below; the other entries
			// are written by reflection.
			Writer.ApplyToObject(Setup, *Collision, TEXT("Collision"), {TEXT("Triangles")});
			if (const FContentValue* Triangles = Collision->Find(TEXT("Triangles")))
			{
				ReadTriangles(Context, *Setup, *Triangles, TEXT("Collision.Triangles"));
			}
			// Checked after shapes and triangles have both been read, so triangles that were
			// dropped for a bad entry can lead here too.
			if (!Setup->HasSimpleCollision() && !Setup->HasComplexCollision())
			{
				Context.AddWarning(TEXT("Collision"), TEXT("no shapes and no triangles: the mesh has no collision"));
			}
			// A valid box set through "Properties" wins. This has to follow the collision reading,
			// since the box is computed from what the setup then holds.
			if (!Mesh->GetBoundingBox().IsValid)
			{
				const FBox Box = Setup->CalcAABB(FTransform::Identity);
				if (Box.IsValid)
				{
					Mesh->SetBoundingBox(Box);
				}
			}
		}
	}
	return Mesh;
}

FString FStaticMeshContentHandler::GetAssetClassPath(const FContentValue& /*Document*/) const
{
	return TEXT("/Script/Engine.StaticMesh");
}

void FStaticMeshContentHandler::ReadTriangles(FContentLoadContext& Context, UBodySetup& Setup, const FContentValue& Triangles, const FString& Path)
{
	// A value that is not an object leaves both pointers null, so the one test below covers a
	// wrong type, a missing list and a list of the wrong kind.
	const FContentValue* Vertices = Triangles.IsObject() ? Triangles.Find(TEXT("Vertices")) : nullptr;
	const FContentValue* Indices = Triangles.IsObject() ? Triangles.Find(TEXT("Indices")) : nullptr;
	if (!Vertices || !Indices || !Vertices->IsArray() || !Indices->IsArray())
	{
		Context.AddError(Path, TEXT("expected {\"Vertices\": [[X, Y, Z], ...], \"Indices\": [[A, B, C], ...]}"));
		return;
	}
	// Everything is gathered here first and handed to Setup in the last step, so an early return
	// leaves Setup's triangle data as it was.
	FTriMeshCollisionData Data;
	for (int32 Index = 0; Index < Vertices->Num(); ++Index)
	{
		FVector Vertex;
		if (!StaticMeshContentHandlerPrivate::ReadVector((*Vertices)[Index], Vertex))
		{
			Context.AddError(FString::Printf(TEXT("%s.Vertices[%d]"), *Path, Index), TEXT("expected [X, Y, Z]; the triangles are left out"));
			return;
		}
		Data.Vertices.Add(Vertex);
	}
	for (int32 Index = 0; Index < Indices->Num(); ++Index)
	{
		FTriIndices Triangle;
		if (!StaticMeshContentHandlerPrivate::ReadTriple((*Indices)[Index], Triangle))
		{
			Context.AddError(FString::Printf(TEXT("%s.Indices[%d]"), *Path, Index), TEXT("expected three whole numbers; the triangles are left out"));
			return;
		}
		const int32 NumVertices = Data.Vertices.Num();
		// Needs the complete vertex list, hence vertices before indices. With 4 vertices, 0 to 3
		// pass and 4 is refused.
		if (Triangle.v0 < 0 || Triangle.v1 < 0 || Triangle.v2 < 0 || Triangle.v0 >= NumVertices || Triangle.v1 >= NumVertices || Triangle.v2 >= NumVertices)
		{
			Context.AddError(FString::Printf(TEXT("%s.Indices[%d]"), *Path, Index), FString::Printf(TEXT("a vertex index is outside 0..%d; the triangles are left out"), NumVertices - 1));
			return;
		}
		Data.Indices.Add(Triangle);
	}
	Setup.SetTriMeshData(Data);
}

namespace StaticMeshContentHandlerPrivate
{
// Registered when the engine module is linked in; the registry is built on first use.
const bool bHandlerRegistered = []()
{
	// The lambda is there to make this call run as part of initialising the constant.
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("StaticMesh")), MakeShared<FStaticMeshContentHandler>());
	return true;
}();
}
