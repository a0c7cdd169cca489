// The process-wide texture cache as a plan reset sees it. The texture cache implements it.
#pragma once

class CTextureStore {
public:
    virtual ~CTextureStore() = default;
    virtual void RemoveAll() = 0;
};
