/*
 * Forwards reads, writes and positioning to the wrapped archive and carries errors between the
 * two. Serialize and Seek copy an inner failure to the proxy at once, whereas an error raised on
 * the proxy itself goes inward only in the destructor. The inner archive is held by reference and
 * must outlive the proxy.
 */
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"

#include <cstring>

FObjectAndNameAsStringProxyArchive::FObjectAndNameAsStringProxyArchive(FArchive& InInnerArchive, bool bInLoadIfFindFails)
	: FArchive(InInnerArchive)
	, InnerArchive(InInnerArchive)
	, bLoadIfFindFails(bInLoadIfFindFails)
{
}

FObjectAndNameAsStringProxyArchive::~FObjectAndNameAsStringProxyArchive()
{
	if (IsError() && !InnerArchive.IsError())
	{
		InnerArchive.SetError();
	}
}

void FObjectAndNameAsStringProxyArchive::Serialize(void* Data, int64 Num)
{
	if (IsError())
	{
		// Failed archives read zeros, as the memory archives do once they fail.
		if (IsLoading() && Data && Num > 0)
		{
			std::memset(Data, 0, static_cast<size_t>(Num));
		}
		return;
	}
	InnerArchive.Serialize(Data, Num);
	if (InnerArchive.IsError())
	{
		SetError();
	}
}

int64 FObjectAndNameAsStringProxyArchive::Tell()
{
	return InnerArchive.Tell();
}

int64 FObjectAndNameAsStringProxyArchive::TotalSize()
{
	return InnerArchive.TotalSize();
}

void FObjectAndNameAsStringProxyArchive::Seek(int64 InPos)
{
	InnerArchive.Seek(InPos);
	if (InnerArchive.IsError())
	{
		SetError();
	}
}

bool FObjectAndNameAsStringProxyArchive::AtEnd()
{
	return InnerArchive.AtEnd();
}

void FObjectAndNameAsStringProxyArchive::Flush()
{
	InnerArchive.Flush();
}

bool FObjectAndNameAsStringProxyArchive::Close()
{
	// The inner archive is closed even after an earlier error, which still makes the result false.
	const bool bInnerClosed = InnerArchive.Close();
	return bInnerClosed && !IsError();
}

FString FObjectAndNameAsStringProxyArchive::GetArchiveName() const
{
	return InnerArchive.GetArchiveName();
}
